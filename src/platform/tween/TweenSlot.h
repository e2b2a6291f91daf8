#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/object/Object.h"
#include "platform/routine/Completion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenValue.h"

namespace engine {

// Restart plays every loop from the start; Yoyo plays every other loop backwards; Incremental
// starts every loop where the previous one ended (plain tweens only; a sequence restarts).
enum class LoopType { Restart, Yoyo, Incremental };

// Identity of a tween: a pool slot, the generation of its tenant and the manager that owns it.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;
    uint32_t manager = 0;
    bool operator==(const TweenId&) const = default;
};

// One pooled tween or sequence. Only the tween layer touches these; the game uses handles.
struct TweenSlot {
    enum class Kind { Lerp, Punch, Shake, Sequence };
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    // An entry of a sequence: a nested tween or a callback at a time of the sequence.
    struct Item {
        double start = 0;
        double length = 0;
        TweenId child;
        std::function<void()> callback;
    };

    uint32_t generation = 1;
    bool alive = false;
    bool nested = false;
    bool started = false;
    bool paused = false;
    bool realTime = false;
    bool relative = false;
    bool shortestAngle = false;
    Kind kind = Kind::Lerp;
    Ref<Object> target;
    // The tween dies with its link too: by default the object whose code made it.
    Ref<Object> link;

    Ease ease = Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Seconds since the tween began, delay included; for a nested tween, time inside its window.
    double position = 0;

    Getter get;
    Setter set;
    TweenValue start, end, change;
    // Punch: the offset; shake: the strength.
    TweenValue amount;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    std::vector<TweenValue> shakeKeys;

    std::function<void()> onStart, onUpdate, onComplete;
    // Made when a routine first awaits the tween: completed at its end, cancelled if it dies.
    std::optional<Completion<>> finished;

    std::vector<Item> items;
    double lastItemStart = 0;
    int lastLoop = 0;
    double lastTime = -1;
};

}  // namespace engine
