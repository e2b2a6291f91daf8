/*
 * Fills a popup with one animated icon-and-amount entry per received reward. The template function
 * builds the object tree and passes its parts to SetParts, and Start makes the confirm button hide
 * the popup. Init first hides the entries kept from an earlier showing, then walks the rewards and
 * the optional additions; for each listed item it gets a widget from Entry, fills it and hands it
 * to Pop. One running count spans both lists, so the animation keeps its stagger from the rewards
 * into the additions.
 */
#include "game/progression/RewardCollectPopup.h"

#include <fmt/format.h>

#include "game/progression/RewardAssets.h"
#include "game/progression/RewardWidgets.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// "+20"; nothing for 0; the endless amount as given.
std::string AmountText(int amount, const char* infinite) {
    if (amount == 0) return {};
    if (amount == RewardCollectPopup::INFINITE_AMOUNT) return infinite;
    return fmt::format("+{0}", amount);
}

}  // namespace

void RewardCollectPopup::SetParts(const RewardIconSO* rewardIconSO, Template entry,
                                  GameObject* itemContainer, GameButton* confirmBtn) {
    _rewardIconSO = rewardIconSO;
    _entry = std::move(entry);
    _itemContainer = Ref<GameObject>(itemContainer);
    _confirmBtn = Ref<GameButton>(confirmBtn);
}

// The return type is deduced, so this definition has to stay above MissingParts, which uses it.
auto RewardCollectPopup::PartList() {
    return std::tuple{MemberPart("_itemContainer", &RewardCollectPopup::_itemContainer),
                      MemberPart("_confirmBtn", &RewardCollectPopup::_confirmBtn)};
}

std::vector<std::string> RewardCollectPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    // The entry template and the icon asset are not in PartList, so they are checked by hand here.
    if (!_entry) missing.emplace_back("the entry template");
    if (!_rewardIconSO) missing.emplace_back("_rewardIconSO");
    return missing;
}

void RewardCollectPopup::Start() {
    if (_confirmBtn)
        _confirmBtn->AddListenerOnceTime([] {
            // The manager is looked up at the press, not when the listener is added; without one
            // the press does nothing.
            if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
        });
}

void RewardCollectPopup::Init(const std::vector<RewardData>& datas,
                              const std::map<std::string, int>* additions) {
    if (_confirmBtn) _confirmBtn->SetInteractable(true);
    // Hiding all kept entries first stops old rewards from staying on screen: with five kept and
    // two rewards now, three remain hidden.
    for (const Ref<ItemAmount>& item : _items)
        if (item) item->GetGameObject().SetActive(false);

    size_t next = 0;
    int shown = 0;
    for (const RewardData& data : datas) {
        // Skipping before next and shown advance means an unlisted reward uses up no entry and
        // leaves no gap in the stagger: Coin, SkinRandom, Heart fill entries 0 and 1.
        if (data.type == RewardType::SkinRandom || data.type == RewardType::HatRandom) continue;
        bool created = false;
        ItemAmount* entry = Entry(next++, created);
        // Without a usable entry the whole fill ends here, additions included.
        if (!entry) return;
        // A reused entry names the endless amount; a new one leaves it blank.
        entry->Init(_rewardIconSO ? _rewardIconSO->GetSpriteIcon(data.type) : std::string{},
                    AmountText(data.amount, created ? "" : "Infinity"));
        Pop(*entry, shown++);
    }
    if (!additions) return;
    for (const auto& [sprite, amount] : *additions) {
        bool created = false;
        // The current size is one past the last index, so Entry appends a new copy for each
        // addition. The map yields them sorted by sprite name.
        ItemAmount* entry = Entry(_items.size(), created);
        if (!entry) return;
        entry->Init(sprite, AmountText(amount, ""));
        Pop(*entry, shown++);
    }
}

// Entry `index` of the kept ones, or a new copy of the template added to them.
ItemAmount* RewardCollectPopup::Entry(size_t index, bool& created) {
    // An index whose reference has become empty falls through, and the new copy takes over that
    // same place below. The flag is set only on creation, so callers pass it in as false.
    if (index < _items.size() && _items[index]) return _items[index].Get();
    if (!_entry || !_itemContainer) return nullptr;
    GameObject* copy = Engine::Current().Instantiate(_entry, &_itemContainer->GetTransform());
    auto* entry = copy->GetComponent<ItemAmount>();
    if (!entry) return nullptr;
    created = true;
    if (index < _items.size())
        _items[index] = Ref<ItemAmount>(entry);
    else
        _items.emplace_back(entry);
    return entry;
}

void RewardCollectPopup::Pop(ItemAmount& entry, int shown) {
    GameObject& object = entry.GetGameObject();
    object.SetActive(true);
    object.GetTransform().SetLocalScale({0, 0, 1});
    // All entries start after the same delay but run longer the later they come: the first takes
    // 0.25, the fourth 0.25 + 3 * 0.05 = 0.40, so they finish one after another.
    Tween::DoScale(object.GetTransform(), 1, ENTRY_TIME + ENTRY_TIME_STEP * shown)
        .SetEase(Ease::OutBack)
        .SetDelay(ENTRY_DELAY)
        .SetLink(this);
}

Template RewardCollectPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, "RewardCollect", "Rewards",
                                              {.panelSize = {900, 900}, .closeButton = false});
        GameObject* body = chrome.body;
        RectTransform* container = build::Node("Items", body, build::CENTER, {0, 90}, {820, 480});
        auto* grid = container->GetGameObject().AddComponent<GridLayoutGroup>();
        // Four cells of 200 take 800 of the container's 820 width, and two rows of 230 with a gap
        // of 20 fill its 480 height exactly, so eight entries fit.
        grid->SetCellSize({200, 230});
        grid->SetSpacing({0, 20});
        grid->SetColumnCount(4);
        grid->SetChildAlignment(TextAnchor::MiddleCenter);
        GameButton* confirm = build::AddButton("Confirm", body, "ui/button_green", "Claim",
                                               build::BOTTOM, {0, 90}, {400, 140});
        auto* popup = chrome.root->AddComponent<RewardCollectPopup>();
        popup->SetMainUI(chrome.panel);
        // Copies of ItemAmountTemplate carry the ItemAmount component that Entry looks for.
        popup->SetParts(&RewardIconSO::Shipped(), ItemAmountTemplate(), &container->GetGameObject(),
                        confirm);
        return chrome.root;
    };
}
