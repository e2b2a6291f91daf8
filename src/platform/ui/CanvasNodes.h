#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask2D;
class RectTransform;

// The objects under a canvas, flattened parent first, with the UI components each carries, so
// the walks run every frame make no type checks. Refresh compares the hierarchy with what was
// recorded (object and component ids, child counts) and rebuilds only when something was added,
// removed, destroyed or moved; the buffers are kept, so a steady UI allocates nothing.
class CanvasNodes {
  public:
    struct Range {
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct Node {
        GameObject* object = nullptr;
        RectTransform* rect = nullptr;
        RectMask2D* mask = nullptr;
        Canvas* canvas = nullptr;
        Range groups, layouts, graphics;
        uint32_t end = 0;  // the index after the last node below this one
    };

    void Refresh(GameObject& root);
    const std::vector<Node>& Nodes() const { return _nodes; }
    std::span<CanvasGroup* const> Groups(const Node& n) const { return Of(_groups, n.groups); }
    std::span<LayoutGroup* const> Layouts(const Node& n) const { return Of(_layouts, n.layouts); }
    std::span<Graphic* const> Graphics(const Node& n) const { return Of(_graphics, n.graphics); }

  private:
    template <class T>
    static std::span<T* const> Of(const std::vector<T*>& all, Range r) {
        return {all.data() + r.first, r.count};
    }
    bool Matches(const GameObject& object, size_t& at) const;
    void Add(GameObject& object);
    static void Sign(const GameObject& object, std::vector<uint64_t>& out);

    std::vector<Node> _nodes;
    std::vector<CanvasGroup*> _groups;
    std::vector<LayoutGroup*> _layouts;
    std::vector<Graphic*> _graphics;
    std::vector<uint64_t> _signature;  // per object: its id, its components' ids, child count
};

}  // namespace engine
