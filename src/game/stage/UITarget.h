#pragma once

#include <map>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Kinds of on-screen anchors that tutorials and reward effects look up.
enum class UITargetType : int {
    None = 0,
    Item1 = 1,
    Item2 = 2,
    Item3 = 3,
    Item4 = 4,
    Item1Tutorial = 5,
    Item2Tutorial = 6,
    Item3Tutorial = 7,
    Item4Tutorial = 8,
    Coin = 9,
    Play = 10,
    Clock = 11,
};

// Names a user-interface rectangle by kind. Every anchor joins the class-level registry when it
// is created and leaves it when destroyed; a tutorial object waits there inactive until a level
// switches it on.
class UITarget : public engine::Component {
  public:
    using Registry = std::map<UITargetType, std::vector<engine::Ref<engine::RectTransform>>>;

    UITarget(UITargetType type = UITargetType::None, bool disableAfterInit = false)
        : _type(type), _disableAfterInit(disableAfterInit) {}

    // Anchors of each kind in registration order; created on first use.
    static Registry& Targets();
    // The first live anchor of that kind, or null.
    static engine::RectTransform* First(UITargetType type);

    UITargetType Type() const { return _type; }

    void Awake() override;
    void OnDestroy() override;

  private:
    UITargetType _type;
    bool _disableAfterInit;
    engine::Ref<engine::RectTransform> _rect;
};
