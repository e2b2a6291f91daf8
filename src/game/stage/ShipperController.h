#pragma once

#include <string>
#include <vector>

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class GameButton;
class ItemDataSO;
class SkeletonManager;

// One customer at the counter: arrives, shows its order in a bubble, counts down, and leaves
// once every entry has merged, or when a rewarded advert sends it off. Running out of time
// while the level is in play loses the level.
class ShipperController : public engine::Component, public WiredParts {
  public:
    struct Parts {
        engine::Template itemShipperUITemplate;
        engine::GameObject* itemGroup = nullptr;
        const ItemDataSO* itemDataSo = nullptr;
        engine::Text* countDownText = nullptr;
        engine::Image* countDownFill = nullptr;
        SkeletonManager* shipperSkeleton = nullptr;
        engine::Transform* bubble = nullptr;
        GameButton* adsBtn = nullptr;
    };
    void SetParts(Parts parts);

    void Init(int aliveTime, const std::vector<int>& itemIds);
    void ActiveCountDown();
    void StopCountDown();
    // Starts the countdown again after it was stopped, once the customer has arrived.
    void ResumeCountDown();
    void ResetAliveTime();
    void CompleteAnItem();
    void MoveOut();

    // The animation the customer's figure plays now.
    std::string FigureAnimation() const;
    // The ordered kinds not yet ticked, in slot order.
    std::vector<int> OpenItems() const;
    static std::string CountDownText(int aliveTime);
    int AliveTime() const { return _aliveTime; }
    int TotalAliveTime() const { return _totalAliveTime; }
    int TotalItem() const { return _totalItem; }
    bool IsCountingDown() const { return static_cast<bool>(_countDownProgress); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    engine::Routine MoveIn();
    engine::Routine CountDown();
    void UpdateCountDownText();
    void UpdateCountDownFill();
    void OnClickAdsBtn();
    void CompleteAds();
    void Clear();
    void LeaveCounter();

    engine::Template _itemShipperUITemplate;
    engine::Ref<engine::GameObject> _itemGroup;
    const ItemDataSO* itemDataSo = nullptr;
    engine::Ref<engine::Text> _countDownText;
    engine::Ref<engine::Image> _countDownFill;
    engine::Ref<SkeletonManager> _shipperSkeleton;
    engine::Ref<engine::GameObject> _bubble;
    engine::Ref<GameButton> _adsBtn;
    int _totalItem = 0;
    int _totalAliveTime = 1;
    int _aliveTime = 0;
    engine::RoutineHandle _countDownProgress;
    engine::RoutineHandle _move;
    bool _arrived = false;
    bool _leaving = false;
};

// A customer: the figure on its scooter, the order bubble with its slots and dial, and the
// advert button; `items` gives the pictures of the ordered kinds.
engine::Template ShipperTemplate(const ItemDataSO* items);
