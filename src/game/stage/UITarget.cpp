/*
 * Keeps one shared registry of anchor rectangles by kind, which Awake adds to, OnDestroy removes
 * from and First searches.
 */
#include "game/stage/UITarget.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

// A local static is built at first use, so no anchor can come before it.
std::map<UITargetType, std::vector<Ref<RectTransform>>>& UITarget::Registry() {
    static std::map<UITargetType, std::vector<Ref<RectTransform>>> targets;
    return targets;
}

const std::map<UITargetType, std::vector<Ref<RectTransform>>>& UITarget::Targets() {
    return Registry();
}

RectTransform* UITarget::First(UITargetType type) {
    if (type == UITargetType::None) return nullptr;
    const auto found = Registry().find(type);
    if (found == Registry().end()) return nullptr;
    for (const Ref<RectTransform>& rect : found->second)
        if (rect) return rect.Get();
    return nullptr;
}

void UITarget::Awake() {
    _rect = GetGameObject().GetComponent<RectTransform>();
    if (!_rect) {
        LogWarning("UITarget on {} has no rectangle", GetGameObject().Name());
        return;
    }
    // Registered before the object may be switched off, and First does not ask whether an anchor
    // is active, so a hidden one can still be found and shown.
    Registry()[_type].push_back(_rect);
    if (_disableAfterInit) GetGameObject().SetActive(false);
}

void UITarget::OnDestroy() {
    const auto found = Registry().find(_type);
    // An anchor without a rectangle never registered, so its kind may have no list.
    if (found == Registry().end()) return;
    // Anchors destroyed with their scene read empty by now; they go too.
    std::erase_if(found->second, [this](const Ref<RectTransform>& rect) {
        return !rect || rect.Get() == _rect.Get();
    });
}
