/*
 * Shows the collected item kinds as a grid of pictures, one page at a time. Enabling the popup
 * rebuilds the list of collected ids from the item data and goes back to the first page. The arrow
 * buttons then ask ShowPage for a neighbouring index, and ShowPage clamps it and redraws slots,
 * label and arrows from that one list. The template at the end builds the objects and hands them
 * over through SetParts and SetItemData.
 */
#include "game/cosmetics/GalleryPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "game/board/ItemController.h"
#include "game/cosmetics/GalleryData.h"
#include "game/shell/ShippedItems.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "levels/records/ItemDataSO.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

auto GalleryPopup::PartList() {
    return std::tuple{WirePart("_txtPage", &Parts::txtPage, &GalleryPopup::_txtPage),
                      WirePart("_btnPrev", &Parts::btnPrev, &GalleryPopup::_btnPrev),
                      WirePart("_btnNext", &Parts::btnNext, &GalleryPopup::_btnNext),
                      WirePart("_btnClose", &Parts::btnClose, &GalleryPopup::_btnClose),
                      MemberPart("_itemData", &GalleryPopup::_itemData)};
}

void GalleryPopup::SetParts(const Parts& parts) {
    // The slot array is not in PartList, so it is copied here and checked by hand in MissingParts.
    for (size_t i = 0; i < _items.size(); ++i) _items[i] = Ref<Image>(parts.items[i]);
    CopyParts(*this, parts, PartList());
}

std::vector<std::string> GalleryPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    // A single empty slot is enough to report the whole array, under one name.
    if (std::ranges::any_of(_items, [](const Ref<Image>& item) { return !item; }))
        missing.emplace_back("_items");
    RequireParts(missing, *this, PartList());
    return missing;
}

int GalleryPopup::PageCount() const {
    const int n = static_cast<int>(_collected.size());
    // Rounds up without floating point: 16 collected give 31 / 16 = 1 page, 17 give 32 / 16 = 2,
    // and none give 0.
    return (n + TotalItemOnPage - 1) / TotalItemOnPage;
}

void GalleryPopup::Start() {
    // The listeners read _page at the time of the click and may ask for an index out of range,
    // which ShowPage clamps.
    if (GameButton* prev = _btnPrev.Get()) prev->AddListener([this] { ShowPage(_page - 1); });
    if (GameButton* next = _btnNext.Get()) next->AddListener([this] { ShowPage(_page + 1); });
    if (GameButton* close = _btnClose.Get())
        close->AddListenerOnceTime([] {
            if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
        });
}

// Only the kinds collected are shown, whatever order they were collected in.
void GalleryPopup::OnEnable() {
    PopEffect();
    // The popup can be enabled more than once, and without the clearing the ids would be appended
    // again.
    _collected.clear();
    if (_itemData)
        for (const ItemConfig& item : _itemData->ItemConfigs)
            if (GalleryData::IsSkewerUnlock(item.id)) _collected.push_back(item.id);
    ShowPage(0);
}

void GalleryPopup::ShowPage(int page) {
    const int pages = PageCount();
    // With nothing collected pages is 0; the inner max keeps the upper bound at 0, because
    // std::clamp needs its high bound not below its low one.
    _page = std::clamp(page, 0, std::max(0, pages - 1));
    for (int i = 0; i < TotalItemOnPage; ++i) {
        Image* slot = _items[i].Get();
        if (!slot) continue;
        // Slot 3 of page 1 shows entry 19, so it is hidden until 20 kinds are collected.
        const size_t at = static_cast<size_t>(_page * TotalItemOnPage + i);
        const bool shown = at < _collected.size();
        slot->GetGameObject().SetActive(shown);
        if (shown) slot->SetSprite(ItemSprite(_itemData, _collected[at]));
    }
    if (Text* label = _txtPage.Get()) label->SetText(fmt::format("{0}/{1}", _page + 1, pages));
    if (GameButton* prev = _btnPrev.Get()) prev->GetGameObject().SetActive(_page > 0);
    // For an empty list this tests 0 < -1, so both arrows are hidden.
    if (GameButton* next = _btnNext.Get()) next->GetGameObject().SetActive(_page < pages - 1);
}

namespace {

constexpr int GRID_COLUMNS = 4;
constexpr Vec2 CELL{190, 250};
constexpr Vec2 ICON{56, 224};

}  // namespace

Template GalleryPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, "Gallery", "Collection", {{900, 1400}});
        GalleryPopup::Parts parts;
        // Centres the four columns on the body: the first is at -285, the others at -95, 95 and
        // 285.
        const float left = -(GRID_COLUMNS - 1) * CELL.x / 2;
        for (int i = 0; i < GalleryPopup::TotalItemOnPage; ++i) {
            // Fills row by row from the top: cell 6 is column 2 of row 1, at x 95 and y 190.
            const Vec2 at{left + (i % GRID_COLUMNS) * CELL.x, 440 - (i / GRID_COLUMNS) * CELL.y};
            Image* cell = build::AddImage("Cell" + std::to_string(i), chrome.body, "gallery/slot",
                                          build::CENTER, at, {CELL.x - 24, CELL.y - 16});
            cell->SetRaycastTarget(false);
            Image* icon =
                build::AddImage("Item", &cell->GetGameObject(), "", build::CENTER, {}, ICON);
            // The icon box is tall and narrow, so pictures of another shape are fitted into it and
            // not stretched.
            icon->SetPreserveAspect(true);
            parts.items[i] = icon;
        }
        parts.txtPage = build::AddText("Page", chrome.body, "1/1", 56, build::BROWN, build::BOTTOM,
                                       {0, 90}, {260, 90});
        parts.btnPrev =
            build::AddIconButton("Previous", chrome.body, "ui/button_round", "icons/arrow_left",
                                 build::BOTTOM, {-250, 90}, {130, 136});
        parts.btnNext =
            build::AddIconButton("Next", chrome.body, "ui/button_round", "icons/arrow_right",
                                 build::BOTTOM, {250, 90}, {130, 136});
        parts.btnClose = chrome.closeButton;
        auto* popup = chrome.root->AddComponent<GalleryPopup>();
        popup->SetMainUI(chrome.panel);
        popup->SetParts(parts);
        popup->SetItemData(ShippedItems());
        return chrome.root;
    };
}
