#pragma once

#include "platform/skeleton/SkeletonPlayer.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A skeleton on a UI canvas: skeleton units are canvas units, drawn about the object's pivot.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
  public:
    void Update() override;
    void Draw(UIDrawContext& context, float alpha) override;
};

}  // namespace engine
