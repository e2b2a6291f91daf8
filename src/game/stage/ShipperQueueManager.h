#pragma once

#include <string>
#include <vector>

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace engine {
class Text;
}  // namespace engine
class SkeletonManager;

// The home screen's customer queue: the customers waiting at the stall, front first. After a
// won level the front one walks off and the others step forward. Figures may stand in a canvas
// or in the world; the level text is optional.
class ShipperQueueManager : public engine::Component, public WiredParts {
  public:
    static constexpr float WALK_OFF_TIME = 5;
    static constexpr float STEP_UP_TIME = 3;

    void SetParts(engine::Text* levelTxt, std::vector<SkeletonManager*> shippersQueue,
                  SkeletonManager* shipperWalk);
    void SetPoints(engine::Vec2 startAnchorPoint, engine::Vec2 spaceShipper,
                   engine::Vec2 shipperWalkPoint);

    // Where queued customer i (0 = front) stands.
    engine::Vec2 QueuePoint(int i) const;

    void Start() override;
    void OnDestroy() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void StepForward();
    void StandInQueue();

    engine::Ref<engine::Text> _levelTxt;
    std::vector<engine::Ref<SkeletonManager>> _shippersQueue;
    engine::Ref<SkeletonManager> _shipperWalk;
    engine::Vec2 _startAnchorPoint{0, -135};
    engine::Vec2 _spaceShipper{0, -228};
    engine::Vec2 _shipperWalkPoint{650.91f, -135};
};

// The queue of four customers with the level label, laid out from its default points.
engine::Template ShipperQueueTemplate();
