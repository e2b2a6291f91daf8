/*
 * Puts a picture on the slot's image, which is taken from the first child when none was set.
 */
#include "game/cosmetics/GalleryElement.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

using namespace engine;

void GalleryElement::SetPreviewImage(Image* image) {
    _preview = Ref<Image>(image);
}

Image* GalleryElement::Preview() {
    // The image found is kept; while none is held, each call looks again.
    if (!_preview) {
        const auto& children = GetTransform().Children();
        if (!children.empty())
            _preview = Ref<Image>(children.front()->Owner().GetComponent<Image>());
    }
    return _preview.Get();
}

void GalleryElement::SetPicture(const Sprite* sprite) {
    if (Image* image = Preview()) image->SetSprite(sprite);
}
