/*
 * Keeps a flat copy of a UI hierarchy and tells when it has gone stale. Refresh walks the live
 * objects alongside the recorded signature and, at the first difference, drops everything and
 * records the tree again through Add. Enabled and active states aren't part of the signature, so
 * users of the list must check them on each pass.
 */
#include "platform/ui/CanvasNodes.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

constexpr uint64_t DESTROYED = 1ull << 63;

uint64_t Key(ObjectId id) {
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

uint64_t Key(const Component& c) {
    // Flipping the top bit changes the key once a component is destroyed, which forces a rebuild
    // even while it is still in the object's list.
    return Key(c.Id()) ^ (c.IsDestroyed() ? DESTROYED : 0);
}

}  // namespace

void CanvasNodes::Sign(const GameObject& object, std::vector<uint64_t>& out) {
    out.push_back(Key(object.Id()));
    for (const auto& c : object.Components()) out.push_back(Key(*c));
    out.push_back(object.GetTransform().Children().size() | DESTROYED);
}

// Compares the subtree in the order Add signed it, moving `at` past each object's entries: id,
// components, child count. After a mismatch `at` is left midway and is of no use.
bool CanvasNodes::Matches(const GameObject& object, size_t& at) const {
    const auto& components = object.Components();
    const size_t need = components.size() + 2;
    if (at + need > _signature.size() || _signature[at] != Key(object.Id())) return false;
    for (size_t i = 0; i < components.size(); ++i)
        if (_signature[at + 1 + i] != Key(*components[i])) return false;
    const auto& children = object.GetTransform().Children();
    if (_signature[at + need - 1] != (children.size() | DESTROYED)) return false;
    at += need;
    for (const Transform* child : children)
        if (!Matches(child->Owner(), at)) return false;
    return true;
}

void CanvasNodes::Refresh(GameObject& root) {
    size_t at = 0;
    if (!_nodes.empty() && Matches(root, at) && at == _signature.size()) return;
    _nodes.clear();
    _groups.clear();
    _layouts.clear();
    _graphics.clear();
    _signature.clear();
    Add(root);
}

void CanvasNodes::Add(GameObject& object) {
    Sign(object, _signature);
    const size_t index = _nodes.size();
    Node node;
    node.object = &object;
    node.groups.first = static_cast<uint32_t>(_groups.size());
    node.layouts.first = static_cast<uint32_t>(_layouts.size());
    node.graphics.first = static_cast<uint32_t>(_graphics.size());
    for (const auto& owned : object.Components()) {
        Component* c = owned.get();
        if (c->IsDestroyed()) continue;
        // The first live component of the type wins; groups, layouts and graphics are all kept.
        if (auto* t = dynamic_cast<RectTransform*>(c); t && !node.rect) node.rect = t;
        if (auto* t = dynamic_cast<RectMask2D*>(c); t && !node.mask) node.mask = t;
        if (auto* t = dynamic_cast<Canvas*>(c); t && !node.canvas) node.canvas = t;
        if (auto* t = dynamic_cast<CanvasGroup*>(c)) _groups.push_back(t);
        if (auto* t = dynamic_cast<LayoutGroup*>(c)) _layouts.push_back(t);
        if (auto* t = dynamic_cast<Graphic*>(c)) _graphics.push_back(t);
    }
    // Counted before the children are added, so each range holds this object's own components
    // only.
    node.groups.count = static_cast<uint32_t>(_groups.size()) - node.groups.first;
    node.layouts.count = static_cast<uint32_t>(_layouts.size()) - node.layouts.first;
    node.graphics.count = static_cast<uint32_t>(_graphics.size()) - node.graphics.first;
    _nodes.push_back(node);
    for (Transform* child : object.GetTransform().Children()) Add(child->Owner());
    // Reached by index, since adding children can reallocate the vector. A parent with two leaves
    // at 1 and 2 ends at 3.
    _nodes[index].end = static_cast<uint32_t>(_nodes.size());
}

}  // namespace engine
