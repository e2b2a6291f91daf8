#include "game/stage/UITarget.h"

#include <algorithm>
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

UITarget::Registry& UITarget::Targets() {
    static std::unique_ptr<Registry> targets;
    if (!targets) targets = std::make_unique<Registry>();
    return *targets;
}

RectTransform* UITarget::First(UITargetType type) {
    auto it = Targets().find(type);
    if (it == Targets().end()) return nullptr;
    for (const Ref<RectTransform>& rect : it->second)
        if (rect) return rect.Get();
    return nullptr;
}

void UITarget::Awake() {
    _rect = GetGameObject().GetComponent<RectTransform>();
    Targets()[_type].push_back(_rect);
    if (_disableAfterInit) GetGameObject().SetActive(false);
}

void UITarget::OnDestroy() {
    auto it = Targets().find(_type);
    if (it == Targets().end()) return;
    // Our own entry, and any left by anchors already gone.
    std::erase_if(it->second,
                  [this](const Ref<RectTransform>& rect) { return !rect || rect == _rect; });
}
