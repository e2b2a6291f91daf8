/*
 * Reads skeletons from JSON and samples their keyed timelines. Find and Parse both go through
 * Build, which turns an exception from SkeletonLoader into a log entry and a null result. The
 * loader reads bones, slots, skins and animations in that order, because later parts name earlier
 * ones and are stored with their indexes. Key lists are sorted while loading, and the Sample
 * overloads rely on that order and on the list not being empty.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Far past any real skeleton (a few hundred units across), and small enough that the sizes and
// positions they multiply into stay finite and drawable.
constexpr float MAX_LENGTH = 1e5f;
constexpr float MAX_SCALE = 1e3f;
// In degrees, and deliberately not limited to one turn: keys are blended as plain numbers, so 0 to
// 720 spins twice and 350 to 10 turns back through 340 degrees.
constexpr float MAX_ANGLE = 1e6f;

float Length(const json& j, const char* key, float fallback) {
    return JsonFloat(j, key, fallback, MAX_LENGTH);
}
// Defaults to 1 because scales are multiplied, so a missing member changes nothing. Angles and
// positions are added and default to 0.
float Scale(const json& j, const char* key) {
    return JsonFloat(j, key, 1.f, MAX_SCALE);
}
float Angle(const json& j, const char* key) {
    return JsonFloat(j, key, 0.f, MAX_ANGLE);
}

// Index of the last key at or before `time`, or -1 before the first.
template <class V>
int KeyBefore(const std::vector<Key<V>>& keys, float time) {
    // The search finds the first key later than `time`, and the one before it is the answer. For
    // keys at 0, 1 and 2, time 1 stops at index 2 and gives 1. The keys must be in time order.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key<V>& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Blends between the two keys around `time` and holds the end values outside them. Keys of 10 at
// time 1 and 30 at time 2 give 15 at time 1.25. The list must not be empty, as front() is read for
// times before the first key.
template <class V>
V SampleLerp(const std::vector<Key<V>>& keys, float time) {
    const int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().value;
    // The curve belongs to the key that starts a stretch, so a stepped key holds its value until
    // the next one is reached. The last key has nothing to blend towards.
    if (i + 1 >= static_cast<int>(keys.size()) || keys[i].curve == Curve::Stepped)
        return keys[i].value;
    const Key<V>& from = keys[i];
    const Key<V>& to = keys[i + 1];
    const float span = to.time - from.time;
    return Lerp(from.value, to.value, span > 0 ? (time - from.time) / span : 1.f);
}

// Six digits give an opaque colour; with eight, the last two are alpha, so FF000080 becomes FF0000
// with alpha 128/255, about 0.5. A missing value or a wrong length gives the fallback, but text
// that does not start as a hex number makes stoul throw, and Build then rejects the whole
// skeleton.
Color ParseColor(const json& j, Color fallback) {
    if (!j.is_string()) return fallback;
    const std::string text = j.get<std::string>();
    if (text.size() != 6 && text.size() != 8) return fallback;
    const uint32_t v = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    if (text.size() == 6) return Color::Hex(v);
    return Color::Hex(v >> 8, static_cast<float>(v & 0xFF) / 255.f);
}

// The member, or an empty object when it is missing (range loops need a lasting value).
const json& Member(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    return it == j.end() ? empty : *it;
}

// Any text other than "stepped" counts as linear, as does a missing member.
Curve ParseCurve(const json& key) {
    return key.value("curve", std::string("linear")) == "stepped" ? Curve::Stepped : Curve::Linear;
}

// A time in seconds that fits a float: a larger one (1e89) would read as infinity and leave
// every later sum of times undefined.
float Seconds(const json& j, const char* key, float fallback) {
    // Read as double so that the range can be tested before narrowing: 1e39 fits a double but not
    // a float.
    const double seconds = j.value(key, static_cast<double>(fallback));
    // Written as a negated comparison so that a value that is not a number fails as well.
    if (!(std::abs(seconds) <= std::numeric_limits<float>::max()))
        throw std::runtime_error(std::string(key) + " is out of range");
    return static_cast<float>(seconds);
}

// `value` reads the part of a key that differs between timelines; time and curve are read alike
// for all. Sorting here lets files list keys in any order, while KeyBefore and LastTime need them
// ordered.
template <class V, class F>
std::vector<Key<V>> ParseKeys(const json& list, F value) {
    std::vector<Key<V>> keys;
    for (const json& k : list) keys.push_back({Seconds(k, "time", 0), value(k), ParseCurve(k)});
    std::sort(keys.begin(), keys.end(),
              [](const Key<V>& a, const Key<V>& b) { return a.time < b.time; });
    return keys;
}

// An empty list gives 0, so a value that is not keyed cannot lengthen the animation.
template <class V>
float LastTime(const std::vector<Key<V>>& keys) {
    return keys.empty() ? 0.f : keys.back().time;
}

}  // namespace

float Sample(const std::vector<Key<float>>& keys, float time) {
    return SampleLerp(keys, time);
}
Vec2 Sample(const std::vector<Key<Vec2>>& keys, float time) {
    return SampleLerp(keys, time);
}
Color Sample(const std::vector<Key<Color>>& keys, float time) {
    return SampleLerp(keys, time);
}
// Names cannot be blended, so the curve is ignored and the last key reached holds. Times before
// the first key give the first value. The reference points into `keys` and lasts no longer than
// they do.
const std::optional<std::string>& Sample(const std::vector<Key<std::optional<std::string>>>& keys,
                                         float time) {
    return keys[std::max(0, KeyBefore(keys, time))].value;
}

// Reads the file format; one class so it can fill SkeletonData's private parts.
class SkeletonLoader {
  public:
    // Members read with at() are required and throw when missing; the others have defaults. A bone
    // with an unknown parent or a slot with an unknown bone also ends the load, since the
    // hierarchy could not be posed without them.
    static std::unique_ptr<SkeletonData> Load(const json& j, const std::string& name) {
        auto data = std::make_unique<SkeletonData>();
        data->_name = name;
        for (const json& b : j.at("bones")) {
            BoneData bone;
            bone.name = b.at("name").get<std::string>();
            if (b.contains("parent")) {
                // Only the bones read so far are searched, so a parent must come before its
                // children in the file. This also rules out cycles and a bone that is its own
                // parent, and Skeleton::UpdateWorldTransform depends on it.
                bone.parent = data->FindBone(b["parent"].get<std::string>());
                if (bone.parent < 0)
                    throw std::runtime_error("bone " + bone.name + " has an unknown parent");
            }
            bone.position = {Length(b, "x", 0), Length(b, "y", 0)};
            bone.rotation = Angle(b, "rotation");
            bone.scale = {Scale(b, "scaleX"), Scale(b, "scaleY")};
            data->_bones.push_back(std::move(bone));
        }
        if (data->_bones.empty()) throw std::runtime_error("no bones");
        for (const json& s : j.value("slots", json::array())) {
            SlotData slot;
            slot.name = s.at("name").get<std::string>();
            slot.bone = data->FindBone(s.at("bone").get<std::string>());
            if (slot.bone < 0)
                throw std::runtime_error("slot " + slot.name + " has an unknown bone");
            slot.color = ParseColor(s.value("color", json()), Color::White());
            // A missing or null attachment leaves the slot empty in the set-up pose.
            if (s.contains("attachment") && s["attachment"].is_string())
                slot.attachment = s["attachment"].get<std::string>();
            data->_slots.push_back(std::move(slot));
        }
        // The JSON library keeps object members sorted by name, so skins are stored in that order,
        // not in the order of the file.
        for (const auto& [skinName, slots] : Member(j, "skins").items())
            data->_skins.push_back(LoadSkin(*data, skinName, slots));
        for (const auto& [animName, a] : Member(j, "animations").items())
            data->_animations[animName] = LoadAnimation(*data, animName, a);
        return data;
    }

  private:
    static Skin LoadSkin(const SkeletonData& data, const std::string& name, const json& slots) {
        Skin skin(name);
        for (const auto& [slotName, attachments] : slots.items()) {
            const int slot = data.FindSlot(slotName);
            // Less strict than the slots themselves: an unknown name costs only its own
            // attachments, and the rest of the skin still loads.
            if (slot < 0) {
                LogWarning("Skeleton {}: skin {} names unknown slot {}", data._name, name,
                           slotName);
                continue;
            }
            for (const auto& [attachmentName, a] : attachments.items()) {
                RegionAttachment region;
                region.sprite = a.at("sprite").get<std::string>();
                region.offset = {Length(a, "x", 0), Length(a, "y", 0)};
                region.rotation = Angle(a, "rotation");
                region.scale = {Scale(a, "scaleX"), Scale(a, "scaleY")};
                region.size = {Length(a, "width", 100), Length(a, "height", 100)};
                region.color = ParseColor(a.value("color", json()), Color::White());
                skin.SetAttachment(slot, attachmentName, std::move(region));
            }
        }
        return skin;
    }

    // Resolves bone and slot names to indexes, so playing an animation needs no lookup by name.
    // Timelines with unknown names are left out with a warning, and their keys do not count
    // towards the duration.
    static Animation LoadAnimation(const SkeletonData& data, const std::string& name,
                                   const json& a) {
        Animation anim;
        anim.name = name;
        // The latest key or event time seen so far, used as the duration when the file gives none.
        float last = 0;
        for (const auto& [boneName, t] : Member(a, "bones").items()) {
            BoneTimeline timeline;
            timeline.bone = data.FindBone(boneName);
            if (timeline.bone < 0) {
                LogWarning("Skeleton {}: animation {} names unknown bone {}", data._name, name,
                           boneName);
                continue;
            }
            timeline.rotate = ParseKeys<float>(t.value("rotate", json::array()),
                                               [](const json& k) { return Angle(k, "angle"); });
            timeline.translate =
                ParseKeys<Vec2>(t.value("translate", json::array()), [](const json& k) {
                    return Vec2{Length(k, "x", 0), Length(k, "y", 0)};
                });
            // These are factors on the set-up scale, so a key that gives only x leaves y at its
            // set-up size.
            timeline.scale = ParseKeys<Vec2>(t.value("scale", json::array()), [](const json& k) {
                return Vec2{Scale(k, "x"), Scale(k, "y")};
            });
            last = std::max({last, LastTime(timeline.rotate), LastTime(timeline.translate),
                             LastTime(timeline.scale)});
            anim.bones.push_back(std::move(timeline));
        }
        for (const auto& [slotName, t] : Member(a, "slots").items()) {
            SlotTimeline timeline;
            timeline.slot = data.FindSlot(slotName);
            if (timeline.slot < 0) {
                LogWarning("Skeleton {}: animation {} names unknown slot {}", data._name, name,
                           slotName);
                continue;
            }
            timeline.attachment = ParseKeys<std::optional<std::string>>(
                t.value("attachment", json::array()),
                [](const json& k) -> std::optional<std::string> {
                    // A key without a name is meaningful: it hides the slot from that time on.
                    if (k.contains("name") && k["name"].is_string())
                        return k["name"].get<std::string>();
                    return std::nullopt;
                });
            // Unlike bone keys, a colour key replaces the slot's set-up colour when applied, so a
            // key without a colour turns the slot white.
            timeline.color = ParseKeys<Color>(t.value("color", json::array()), [](const json& k) {
                return ParseColor(k.value("color", json()), Color::White());
            });
            last = std::max({last, LastTime(timeline.attachment), LastTime(timeline.color)});
            anim.slots.push_back(std::move(timeline));
        }
        for (const json& e : a.value("events", json::array())) {
            anim.events.push_back({Seconds(e, "time", 0), e.at("name").get<std::string>(),
                                   JsonInt(e, "int", 0),
                                   JsonFloat(e, "float", 0, std::numeric_limits<float>::max()),
                                   e.value("string", std::string())});
            last = std::max(last, anim.events.back().time);
        }
        // CollectEvents walks this list in order within each pass, so the order here is the order
        // of delivery.
        std::sort(anim.events.begin(), anim.events.end(),
                  [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
        // A given duration wins over the latest key. With the last key at 0.8 and a duration of 1,
        // a loop holds that pose for 0.2 seconds before it wraps; without one it wraps at 0.8.
        anim.duration = Seconds(a, "duration", last);
        return anim;
    }
};

namespace {

// On failure the half-filled data is freed as the exception leaves Load, so callers get either a
// complete skeleton or null.
std::unique_ptr<SkeletonData> Build(const json& j, const std::string& name) {
    try {
        return SkeletonLoader::Load(j, name);
    } catch (const std::exception& e) {
        // bad_alloc included: a skeleton too big for memory is one that cannot be read.
        LogError("Skeleton {} cannot be read: {}", name, e.what());
        return nullptr;
    }
}

}  // namespace

// The result belongs to the caller and is not put in the cache that Find uses. Text that is not
// JSON fails here, and JSON that is not a skeleton fails in Build.
std::unique_ptr<SkeletonData> SkeletonData::Parse(const std::string& text,
                                                  const std::string& name) {
    std::string problem;
    const std::optional<json> j = TryParseJson(text, &problem);
    if (!j) {
        LogError("Skeleton {} cannot be read: it {}", name, problem);
        return nullptr;
    }
    return Build(*j, name);
}

const SkeletonData* SkeletonData::Find(const std::string& name) {
    static std::unordered_map<std::string, std::unique_ptr<SkeletonData>> loaded;
    // A null entry is a remembered failure, so a skeleton that could not be loaded is not read
    // again on each call.
    if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
    std::unique_ptr<SkeletonData> data;
    if (std::optional<json> j = LoadJsonAsset("skeletons/" + name + ".json"))
        data = Build(*j, name);
    // The map owns the data through pointers, so addresses handed out earlier stay valid as it
    // grows.
    return (loaded[name] = std::move(data)).get();
}

// The first match wins when names repeat. The loader calls this while the list is still being
// filled.
int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
    for (const Skin& s : _skins)
        if (s.Name() == name) return &s;
    return nullptr;
}

// TrackEntry keeps this address for as long as it plays, so the map must not change once loading
// is over.
const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : &it->second;
}

}  // namespace engine
