#pragma once

#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace engine {

class SpriteRenderer;

// A skeleton in the world. Skeleton units are art pixels (Sprite::PIXELS_PER_UNIT to a world
// unit). Each slot is drawn by a sprite on a child object, posed every late update, so
// skeletons sort with every other sprite; the slots keep their draw order by hierarchy.
class SkeletonAnimation final : public Component, public SkeletonPlayer {
  public:
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Poses the slot sprites now (also done every late update).
    void Refresh();

  private:
    std::vector<Ref<GameObject>> _slotObjects;
    const SkeletonData* _builtFor = nullptr;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
