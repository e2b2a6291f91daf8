#include "platform/skeleton/SkeletonPlayer.h"

namespace engine {

void SkeletonPlayer::SetSkeletonData(const SkeletonData* data) {
    _data = data;
    _skeleton.reset();
    _state.reset();
    if (!data) return;
    _skeleton = std::make_unique<Skeleton>(*data);
    _state = std::make_unique<AnimationState>(*data);
    if (!_initialSkin.empty()) _skeleton->SetSkin(_initialSkin);
    if (!_startingAnimation.empty()) _state->SetAnimation(0, _startingAnimation, _startingLoop);
    _state->Apply(*_skeleton);
}

void SkeletonPlayer::Advance(float deltaTime) {
    if (!_state) return;
    if (_poseRate > 0) {
        // Three quarters of the period: frame times that jitter about half of it still pose
        // every other frame, not every third.
        _unposed += deltaTime;
        if (_unposed < 0.75f / static_cast<float>(_poseRate)) return;
        deltaTime = _unposed;
        _unposed = 0;
    }
    _state->Update(deltaTime);
    // A listener may have swapped the data; the new skeleton is posed all the same.
    if (_state) _state->Apply(*_skeleton);
}

}  // namespace engine
