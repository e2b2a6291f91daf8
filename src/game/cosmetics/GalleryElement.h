#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// One picture slot on a gallery page. Without an image of its own it shows the one of its
// first child.
class GalleryElement : public engine::Component {
  public:
    void SetPreviewImage(engine::Image* image);
    engine::Image* Preview();
    void SetPicture(const engine::Sprite* sprite);

  private:
    engine::Ref<engine::Image> _preview;
};
