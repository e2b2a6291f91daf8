#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/progression/RewardData.h"
#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;
class ItemAmount;
class RewardIconSO;

// Lists what the player just received, one icon and amount per reward. Its entries are kept
// from one showing to the next and reused.
class RewardCollectPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/RewardCollect";
    // An amount that stands for "without end".
    static constexpr int INFINITE_AMOUNT = 9999;
    static constexpr float ENTRY_DELAY = 0.35f;
    static constexpr float ENTRY_TIME = 0.25f;
    static constexpr float ENTRY_TIME_STEP = 0.05f;

    // What the template wires up.
    void SetParts(const RewardIconSO* rewardIconSO, engine::Template entry,
                  engine::GameObject* itemContainer, GameButton* confirmBtn);

    // Shows `datas` (random skins and hats are not listed), then each sprite and amount of
    // `additions`.
    void Init(const std::vector<RewardData>& datas, const std::map<std::string, int>* additions);

    const std::vector<engine::Ref<ItemAmount>>& Items() const { return _items; }
    std::vector<std::string> MissingParts() const override;

  protected:
    void Start() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    ItemAmount* Entry(size_t index, bool& created);
    void Pop(ItemAmount& entry, int shown);

    const RewardIconSO* _rewardIconSO = nullptr;
    engine::Template _entry;
    engine::Ref<engine::GameObject> _itemContainer;
    engine::Ref<GameButton> _confirmBtn;
    std::vector<engine::Ref<ItemAmount>> _items;
};

engine::Template RewardCollectPopupTemplate();
