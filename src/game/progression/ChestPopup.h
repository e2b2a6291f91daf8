#pragma once

#include <vector>

#include "game/progression/RewardData.h"
#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/math/Math.h"
#include "platform/routine/Routine.h"

namespace engine {
class Sprite;
class UIParticleEmitter;
}  // namespace engine
class GameButton;
class ItemDataSO;
class RewardIconSO;
class SkeletonManager;

// The chest a win earned: it wobbles shut, opens on a tap, fans its contents out, and offers to
// double the counted ones for a rewarded advert. The contents were granted with the win.
class ChestPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Chest";
    static constexpr float OPEN_BUTTON_TIME = 0.25f;
    static constexpr float BUTTONS_TIME = 0.25f;
    static constexpr float ICON_TIME = 0.25f;
    static constexpr float ICON_TIME_STEP = 0.1f;
    static constexpr float SKEWER_ROTATION = -35;
    static constexpr float INNER_RADIUS = 100;
    static constexpr float OUTER_RADIUS = 300;
    static constexpr float DEGREES_PER_ICON = 35;

    // What the template wires up.
    struct Parts {
        SkeletonManager* chestSkeleton = nullptr;
        engine::GameObject* chestHolder = nullptr;
        GameButton* openBtn = nullptr;
        engine::Template iconTemplate;
        const ItemDataSO* itemDataSo = nullptr;
        const RewardIconSO* rewardIconSO = nullptr;
        engine::GameObject* buttonGroup = nullptr;
        GameButton* claimBtn = nullptr;
        GameButton* doubleBtn = nullptr;
        engine::UIParticleEmitter* effect = nullptr;
    };
    void SetParts(Parts parts);

    void Init(std::vector<RewardData> rewards);

    // Where icon i of n rests: a fan over the chest, the middle ones furthest out.
    static engine::Vec2 FanPosition(int i, int n);
    // Rewards counted by the profile (coins, hearts, boosters) can be doubled.
    static bool CanDouble(RewardType type) { return static_cast<int>(type) <= 5; }

    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return _items; }
    // The chest's animation on track 0.
    std::string ChestAnimation() const;
    std::vector<std::string> MissingParts() const override;

  protected:
    void Start() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void OnOpen();
    engine::Routine Opening();
    void SpawnIcons();
    // An icon of the fan; an amount above 0 is written under it, so the player sees what the
    // chest granted.
    void SpawnIcon(const engine::Sprite* sprite, float rotation, int amount = 0);
    const engine::Sprite* RewardIcon(RewardType type) const;
    void OnClaim();
    void OnDouble();
    void LeaveHome();

    engine::Ref<SkeletonManager> _chestSkeleton;
    engine::Ref<engine::GameObject> _chestHolder;
    engine::Ref<GameButton> _openBtn;
    engine::Template _iconTemplate;
    const ItemDataSO* _itemDataSo = nullptr;
    const RewardIconSO* _rewardIconSO = nullptr;
    engine::Ref<engine::GameObject> _buttonGroup;
    engine::Ref<GameButton> _claimBtn;
    engine::Ref<GameButton> _doubleBtn;
    engine::Ref<engine::UIParticleEmitter> _effect;
    std::vector<engine::Ref<engine::GameObject>> _items;
    std::vector<RewardData> _rewards;
};

engine::Template ChestPopupTemplate();
