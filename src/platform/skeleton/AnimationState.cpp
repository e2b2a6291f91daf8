/*
 * Moves the clocks of numbered tracks and writes the poses of their animations into a Skeleton.
 * Update adds the scaled step to each playing track, gathers the events passed over through
 * CollectEvents, and calls the listeners last. Apply only reads the track times and rebuilds the
 * pose from the start, so it can be repeated between updates with the same result. Entries and
 * gathered events point into the SkeletonData, which has to outlive this state.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace engine {

// With a duration of 1 and a track time of 2.5, a loop gives 0.5 and a one-shot gives 1. The zero
// check comes first because fmod by 0 is not a number.
float TrackEntry::AnimationTime() const {
    const float duration = _animation->duration;
    if (duration <= 0) return 0;
    if (!_loop) return std::min(_trackTime, duration);
    return std::fmod(_trackTime, duration);
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const Animation* animation = _data->FindAnimation(name);
    if (!animation || track < 0) {
        LogWarning("Skeleton {} has no animation {}", _data->Name(), name);
        return nullptr;
    }
    // Growing the list leaves null entries on the tracks in between, so the loops in Update and
    // Apply test for them.
    if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(track + 1);
    _tracks[track] = std::make_unique<TrackEntry>(*animation, loop);
    return _tracks[track].get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[track].get();
}

void AnimationState::ClearTrack(int track) {
    if (GetCurrent(track)) _tracks[track].reset();
}

void AnimationState::ClearTracks() {
    _tracks.clear();
}

// The window includes `from` and excludes `to`, so an event on the border of two updates does not
// fire twice. With a loop of length 1 and a step from 0.9 to 2.1, passes 0 to 2 are tried: an
// event at 0.5 falls at 0.5, 1.5 and 2.5, and only 1.5 is delivered.
void AnimationState::CollectEvents(int track, const TrackEntry& entry, float from, float to,
                                   std::vector<Fired>& out) {
    const Animation& a = *entry._animation;
    if (a.events.empty() || !(to > from)) return;
    const bool loops = entry._loop && a.duration > 0;
    // Passes are counted in double, and a step over more than MAX_PASSES_PER_UPDATE loops fires
    // only the last of them: a very short loop or a very long step must neither overflow the
    // count nor flood the listeners.
    const double length = a.duration;
    const double first = loops ? std::floor(from / length) : 0;
    const double last = loops ? std::floor(to / length) : 0;
    if (!std::isfinite(first) || !std::isfinite(last)) return;
    // A step from 0 to 100 over a loop of length 1 skips 37 passes and tries the 64 from 37 to
    // 100.
    const double skipped = std::max(0.0, last - first - (MAX_PASSES_PER_UPDATE - 1));
    const int passes = static_cast<int>(std::min(last - first, MAX_PASSES_PER_UPDATE - 1.0)) + 1;
    for (int i = 0; i < passes; ++i)
        for (const EventKey& e : a.events) {
            const double at = (first + skipped + i) * length + e.time;
            if (at >= from && at < to) out.push_back({track, &a, &e});
        }
}

void AnimationState::Update(float deltaTime) {
    const float step = deltaTime * _timeScale;
    if (step <= 0) return;
    std::vector<Fired> fired;
    for (size_t t = 0; t < _tracks.size(); ++t) {
        TrackEntry* entry = _tracks[t].get();
        if (!entry) continue;
        const float from = entry->_trackTime;
        entry->_trackTime += step;
        CollectEvents(static_cast<int>(t), *entry, from, entry->_trackTime, fired);
    }
    if (fired.empty()) return;
    // Listeners may set animations or add listeners; both are safe from here on.
    const auto listeners = _listeners;
    // A listener may replace the track that fired, since Fired holds pointers to the animation and
    // its key, not to the TrackEntry.
    for (const Fired& f : fired)
        for (const auto& [id, listener] : listeners) listener(f.track, *f.animation, *f.event);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    const auto& bones = skeleton.Data().Bones();
    for (const auto& entry : _tracks) {
        if (!entry) continue;
        const float time = entry->AnimationTime();
        for (const BoneTimeline& t : entry->_animation->bones) {
            Skeleton::Bone& bone = skeleton.Bones()[t.bone];
            const BoneData& setup = bones[t.bone];
            // Added to the set-up value, not to the bone's current one, so a later track replaces
            // an earlier one instead of piling up: set-up 10 and key 20 give 30.
            if (!t.rotate.empty()) bone.rotation = setup.rotation + Sample(t.rotate, time);
            if (!t.translate.empty()) bone.position = setup.position + Sample(t.translate, time);
            if (!t.scale.empty()) {
                const Vec2 s = Sample(t.scale, time);
                bone.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
            }
        }
        for (const SlotTimeline& t : entry->_animation->slots) {
            Skeleton::Slot& slot = skeleton.Slots()[t.slot];
            // Sample returns the first key's value for earlier times, so without this test an
            // attachment would switch before its first key is due.
            if (!t.attachment.empty() && time >= t.attachment.front().time)
                slot.attachment = Sample(t.attachment, time);
            if (!t.color.empty()) slot.color = Sample(t.color, time);
        }
    }
    skeleton.UpdateWorldTransform();
}

int AnimationState::AddEventListener(EventListener listener) {
    _listeners.emplace_back(_nextListener, std::move(listener));
    return _nextListener++;
}

void AnimationState::RemoveEventListener(int id) {
    std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
