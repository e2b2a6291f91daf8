#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

// The customers waiting at the stall on the street. After a win the front one walks off with
// the order and the rest step up one place; otherwise they stand about, each at its own phase.
class HomeQueue : public engine::Component {
  public:
    static constexpr float WALK_OFF_TIME = 5;
    static constexpr float STEP_UP_TIME = 3;

    struct Parts {
        std::vector<engine::SkeletonAnimation*> shippersQueue;  // front first
        engine::SkeletonAnimation* shipperWalk = nullptr;
        engine::Vec3 startAnchorPoint{};
        engine::Vec3 spaceShipper{};
        engine::Vec3 shipperWalkPoint{};
    };
    void SetParts(const Parts& parts);
    // Where the i-th customer (0 = front) stands.
    engine::Vec3 PlaceOf(int index) const;

    void Start() override;

  private:
    void StepForward();
    void StandIdle();

    std::vector<engine::Ref<engine::SkeletonAnimation>> _shippersQueue;
    engine::Ref<engine::SkeletonAnimation> _shipperWalk;
    engine::Vec3 _startAnchorPoint{};
    engine::Vec3 _spaceShipper{};
    engine::Vec3 _shipperWalkPoint{};
};
