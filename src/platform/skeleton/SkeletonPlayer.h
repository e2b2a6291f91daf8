#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {

// What the world and UI skeleton components share: the skeleton, its animation state and the
// settings an editor would hold (data, first skin, first animation).
class SkeletonPlayer {
  public:
    virtual ~SkeletonPlayer() = default;

    const SkeletonData* GetSkeletonData() const { return _data; }
    // Swaps the data and starts over: new skeleton and state, first skin and animation.
    void SetSkeletonData(const SkeletonData* data);
    void SetInitialSkin(std::string name) { _initialSkin = std::move(name); }
    void SetStartingAnimation(std::string name, bool loop) {
        _startingAnimation = std::move(name);
        _startingLoop = loop;
    }
    const std::string& StartingAnimation() const { return _startingAnimation; }

    // nullptr until data is set.
    Skeleton* GetSkeleton() const { return _skeleton.get(); }
    AnimationState* GetAnimationState() const { return _state.get(); }

    // Steps the clocks and poses the skeleton; events reach their listeners from here.
    void Advance(float deltaTime);
    // Poses at most `rate` times a second (0: every frame), the time between poses taken in one
    // step. A decorative character posed at 30 Hz leaves every other frame of a 60 Hz display
    // unchanged, and an unchanged frame is neither drawn nor presented.
    void SetPoseRate(int rate) { _poseRate = std::max(0, rate); }
    // For characters that only decorate the screen: half a 60 Hz display's rate is smooth enough.
    static constexpr int DECORATIVE_POSE_RATE = 30;

  private:
    const SkeletonData* _data = nullptr;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    std::string _initialSkin;
    std::string _startingAnimation;
    bool _startingLoop = true;
    int _poseRate = 0;
    float _unposed = 0;  // seconds stepped since the last pose
};

}  // namespace engine
