/*
 * Keeps the sorting layer as an index, checking numbers here and leaving names to SortingLayers.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/SortingLayers.h"

namespace engine {

void SpriteRenderer::SetSortingLayer(int index) {
    if (index < 0 || index >= SortingLayers::COUNT) {
        LogWarning("no sorting layer {}", index);
        // Layer 0 stands in for a bad index: -1 is logged, then stored as 0.
        index = 0;
    }
    _sortingLayer = index;
}

std::string_view SpriteRenderer::SortingLayerName() const {
    return SortingLayers::NameOf(_sortingLayer);
}

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
    _sortingLayer = SortingLayers::IndexOf(name);
}

}  // namespace engine
