#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/skeleton/Skin.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
    std::optional<std::string> attachment;  // shown in the set-up pose
};

enum class Curve { Linear, Stepped };

template <class V>
struct Key {
    float time = 0;
    V value{};
    Curve curve = Curve::Linear;  // how the value goes on to the next key
};

// Bone values are relative to the set-up pose: rotation and translation add to it, scale
// multiplies it.
struct BoneTimeline {
    int bone = 0;
    std::vector<Key<float>> rotate;
    std::vector<Key<Vec2>> translate;
    std::vector<Key<Vec2>> scale;
};

// Slot values replace the set-up pose; attachments always step.
struct SlotTimeline {
    int slot = 0;
    std::vector<Key<std::optional<std::string>>> attachment;
    std::vector<Key<Color>> color;
};

struct EventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct Animation {
    std::string name;
    float duration = 0;  // the last key's time unless the file sets it
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // by time
};

// The value of a timeline at `time`; keys are sorted and not empty. Before the first key the
// first value holds, after the last the last.
float Sample(const std::vector<Key<float>>& keys, float time);
Vec2 Sample(const std::vector<Key<Vec2>>& keys, float time);
Color Sample(const std::vector<Key<Color>>& keys, float time);
const std::optional<std::string>& Sample(const std::vector<Key<std::optional<std::string>>>& keys,
                                         float time);

// A skeleton as its file describes it: shared and read-only once loaded.
class SkeletonData {
  public:
    // The skeleton assets/skeletons/<name>.json, loaded once and kept for the run; nullptr with
    // one log line when it cannot be read.
    static const SkeletonData* Find(const std::string& name);
    // From JSON text; nullptr with one log line when the text is not a skeleton.
    static std::unique_ptr<SkeletonData> Parse(const std::string& json, const std::string& name);

    const std::string& Name() const { return _name; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::vector<Skin>& Skins() const { return _skins; }
    const std::map<std::string, Animation>& Animations() const { return _animations; }

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;
    // The skin named "default", whose attachments show wherever the chosen skin has none.
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(const std::string& name) const;

  private:
    friend class SkeletonLoader;
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::map<std::string, Animation> _animations;
};

}  // namespace engine
