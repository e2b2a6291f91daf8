/*
 * Shows a posed skeleton through one child sprite object per slot. Update advances the animation,
 * and LateUpdate calls Refresh, which rebuilds the children if the skeleton data has changed and
 * then copies the draw list onto them. A child's place in _slotObjects is its slot index, which is
 * how a draw item finds its object.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/Engine.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void SkeletonAnimation::SetSortingLayerName(std::string_view name) {
    _sortingLayer = SortingLayers::IndexOf(name);
}

void SkeletonAnimation::Update() {
    Advance(Engine::Current().GetTime().DeltaTime());
}

void SkeletonAnimation::LateUpdate() {
    Refresh();
}

// Drops the handles only; the child objects are not destroyed here.
void SkeletonAnimation::OnDestroy() {
    _slotObjects.clear();
}

void SkeletonAnimation::Refresh() {
    Skeleton* skeleton = GetSkeleton();
    // Compared by address, so the children are kept from frame to frame and replaced only on a
    // switch to other data.
    if (_builtFor != GetSkeletonData()) {
        for (Ref<GameObject>& o : _slotObjects)
            if (o) Engine::Current().Destroy(o.Get());
        _slotObjects.clear();
        _builtFor = GetSkeletonData();
        if (skeleton)
            for (const SlotData& slot : skeleton->Data().Slots()) {
                GameObject* child = Engine::Current().CreateObject(slot.name, &GetTransform());
                child->AddComponent<SpriteRenderer>();
                _slotObjects.emplace_back(child);
            }
    }
    if (!skeleton) return;
    std::vector<bool> shown(_slotObjects.size(), false);
    for (const Skeleton::DrawItem& item : skeleton->DrawList()) {
        GameObject* child = _slotObjects[item.slot].Get();
        const Sprite* sprite = child ? Sprite::Find(item.attachment->sprite) : nullptr;
        // Skipped slots stay false in `shown` and are hidden below. The size test also protects
        // the divisions further down.
        if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) continue;
        SpriteRenderer* renderer = child->GetComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetColor(item.color);
        renderer->SetSortingLayer(_sortingLayer);
        renderer->SetSortingOrder(_sortingOrder);
        const Vec2 scale = item.transform.Scale();
        const Vec2 size = item.attachment->size;
        Transform& t = child->GetTransform();
        t.SetLocalPosition(Vec3{item.transform.Translation() / Sprite::PIXELS_PER_UNIT});
        t.SetLocalRotation(item.transform.Rotation());
        // Stretches the sprite to the attachment's size: 100 wide from a sprite of 50, at scale
        // 1.5, gives 3.
        t.SetLocalScale(
            {size.x / sprite->Size().x * scale.x, size.y / sprite->Size().y * scale.y, 1});
        shown[item.slot] = true;
    }
    for (size_t i = 0; i < _slotObjects.size(); ++i)
        if (GameObject* child = _slotObjects[i].Get()) child->SetActive(shown[i]);
}

}  // namespace engine
