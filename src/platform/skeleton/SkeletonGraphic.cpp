/*
 * Steps a skeleton's animation on each Update and draws its current pose as one textured quad per
 * attachment. Draw follows the order of the skeleton's draw list; an attachment whose sprite or
 * texture is not to be had is left out and the rest still show.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {

void SkeletonGraphic::Update() {
    Advance(Engine::Current().GetTime().DeltaTime());
}

void SkeletonGraphic::Draw(UIDrawContext& context, float alpha) {
    const Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return;
    const Color tint = GetColor();
    const Vec3 lossy = GetTransform().LossyScale();
    // Mirrored objects have a negative scale, but a raster needs a positive size.
    const float objectScale = std::max(std::fabs(lossy.x), std::fabs(lossy.y));
    for (const Skeleton::DrawItem& item : skeleton->DrawList()) {
        const Sprite* sprite = Sprite::Find(item.attachment->sprite);
        if (!sprite) continue;
        const Vec2 half = item.attachment->size / 2;
        const Vec2 scale = item.transform.Scale();
        const float pixels = context.scale * objectScale;
        // Sized by what the quad covers: 100 units at item scale 0.5, object scale 2 and context
        // scale 3 ask for 300 pixels. The floor of 1 covers parts scaled to nothing.
        const PixelSize raster{
            std::max(1, static_cast<int>(
                            std::lround(item.attachment->size.x * std::fabs(scale.x) * pixels))),
            std::max(1, static_cast<int>(
                            std::lround(item.attachment->size.y * std::fabs(scale.y) * pixels)))};
        const TextureId texture = context.textures.Get(*sprite, raster);
        if (!texture) continue;
        Color color = item.color * tint;
        color.a *= alpha;
        UIMesh mesh;
        // Corners with negative y take v = 1, so v runs against the skeleton's y.
        mesh.AddVertex(item.transform.Apply({-half.x, -half.y}), {0, 1}, color);
        mesh.AddVertex(item.transform.Apply({-half.x, half.y}), {0, 0}, color);
        mesh.AddVertex(item.transform.Apply({half.x, half.y}), {1, 0}, color);
        mesh.AddVertex(item.transform.Apply({half.x, -half.y}), {1, 1}, color);
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(0, 2, 3);
        mesh.Draw(context, GetTransform(), texture);
    }
}

}  // namespace engine
