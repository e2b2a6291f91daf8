#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {

// An animation playing on a track. Track time runs on past the end; a looping animation
// wraps, a one-shot holds its last pose.
class TrackEntry {
  public:
    TrackEntry(const Animation& animation, bool loop) : _animation(&animation), _loop(loop) {}

    const Animation& GetAnimation() const { return *_animation; }
    bool Loop() const { return _loop; }
    float TrackTime() const { return _trackTime; }
    // Jumps without firing the events skipped over (random start phases).
    void SetTrackTime(float time) { _trackTime = time < 0 ? 0 : time; }
    // The time inside the animation that is shown now.
    float AnimationTime() const;
    // A one-shot has reached its end (a loop never completes).
    bool IsComplete() const { return !_loop && _trackTime >= _animation->duration; }

  private:
    friend class AnimationState;
    const Animation* _animation;
    bool _loop;
    float _trackTime = 0;
};

// Plays animations of one skeleton's data on numbered tracks; later tracks win where they key
// the same values. Update advances the clocks and delivers the events passed over, Apply poses
// a skeleton from the set-up pose. An Object, so a listener's owner can hold it by handle across
// a swap of the skeleton data.
class AnimationState final : public Object {
  public:
    // Loops of one track whose events one update may fire; a longer step fires the last ones.
    static constexpr int MAX_PASSES_PER_UPDATE = 64;
    // track, animation, event
    using EventListener = std::function<void(int, const Animation&, const EventKey&)>;

    explicit AnimationState(const SkeletonData& data) : _data(&data) {}

    const SkeletonData& Data() const { return *_data; }
    // The entry stays valid until its track is set or cleared. Unknown names are logged and
    // leave the track as it was.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

    // Events whose time is passed are delivered once per pass (once per loop of a loop),
    // in time order per track, after every track has moved.
    void Update(float deltaTime);
    void Apply(Skeleton& skeleton) const;

    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

  private:
    struct Fired {
        int track;
        const Animation* animation;
        const EventKey* event;
    };
    static void CollectEvents(int track, const TrackEntry& entry, float from, float to,
                              std::vector<Fired>& out);

    const SkeletonData* _data;
    std::vector<std::unique_ptr<TrackEntry>> _tracks;
    std::vector<std::pair<int, EventListener>> _listeners;
    int _nextListener = 1;
    float _timeScale = 1;
};

}  // namespace engine
