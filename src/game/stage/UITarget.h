#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class RectTransform;
}  // namespace engine

// The kinds of on-screen anchors that tutorials and reward effects look for.
enum class UITargetType : int32_t {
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

// A named anchor: its rectangle joins the registry of its kind when the object is created and
// leaves it when the object is destroyed.
class UITarget : public engine::Component {
  public:
    explicit UITarget(UITargetType type, bool disableAfterInit = false)
        : _type(type), _disableAfterInit(disableAfterInit) {}

    UITargetType Type() const { return _type; }

    // The anchors of each kind, in the order they were created.
    static const std::map<UITargetType, std::vector<engine::Ref<engine::RectTransform>>>& Targets();
    // The first anchor of that kind still there, or null.
    static engine::RectTransform* First(UITargetType type);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static std::map<UITargetType, std::vector<engine::Ref<engine::RectTransform>>>& Registry();

    UITargetType _type;
    bool _disableAfterInit;
    engine::Ref<engine::RectTransform> _rect;
};
