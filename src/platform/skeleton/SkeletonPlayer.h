#pragma once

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

  private:
    const SkeletonData* _data = nullptr;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    std::string _initialSkin;
    std::string _startingAnimation;
    bool _startingLoop = true;
};

}  // namespace engine
