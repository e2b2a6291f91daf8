/*
 * Lets the player dress the cook: tabs choose a slot, and the grid below lists that slot's skins
 * as options. Selecting a tab makes OutfitPopup refill the grid, reusing the option objects
 * already there. Clicking an unlocked option moves the highlight, saves the choice and the seen
 * mark together, and then emits the outfit events, which the tab of that slot answers by redrawing
 * its picture and notice. The templates at the end build the stage, the tabs and the scrolling
 * grid.
 */
#include "game/cosmetics/OutfitPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/EventManager.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/cosmetics/CharacterAnimation.h"
#include "game/cosmetics/SkinDataSO.h"
#include "game/progression/UserData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr float OUTFIT_OFFSET_Y = 200;
constexpr Vec2 OPTION_SIZE{190, 190};
constexpr Vec2 OPTION_ART{150, 150};
constexpr Vec2 TAB_SIZE{190, 170};
constexpr Vec2 TAB_ART{120, 110};

// The picture at its own size, scaled down only as far as `box` needs.
void ShowNative(Image* image, const std::string& sprite, Vec2 box) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
    const Vec2 size = image->GetRectTransform().SizeDelta();
    // A 300 by 200 picture in a 150 by 150 box gives min(1, 0.5, 0.75) = 0.5, while a 100 by 100
    // one stays at 1. An empty size also gives 1, which avoids dividing by zero.
    const float fit =
        size.x > 0 && size.y > 0 ? std::min({1.f, box.x / size.x, box.y / size.y}) : 1.f;
    image->GetTransform().SetLocalScale({fit, fit, 1});
}

void EmitOutfitChange(Configs::SKIN_SLOT slot) {
    // The first event names the slot, so a tab can ignore changes to others; the second tells only
    // that something changed. Emit them after saving, as the tabs read the saved values in
    // response.
    EventManager::EmitEvent(EventManager::EVENT_TYPE::OUTFIT_CHANGE, static_cast<int>(slot));
    EventManager::EmitEvent(EventManager::EVENT_TYPE::ANY_OUTFIT_CHANGE);
}

bool ActiveSelf(const Ref<GameObject>& object) {
    // A reference that is empty counts as not active, so callers need no check of their own.
    return object && object->ActiveSelf();
}

}  // namespace

// ---- Option

auto OutfitOption::PartList() {
    return std::tuple{WirePart("_preview", &Parts::preview, &OutfitOption::_preview),
                      WirePart("_lock", &Parts::lock, &OutfitOption::_lock),
                      WirePart("_highlight", &Parts::highlight, &OutfitOption::_highlight),
                      WirePart("_notify", &Parts::notify, &OutfitOption::_notify),
                      WirePart("_button", &Parts::button, &OutfitOption::_button)};
}

void OutfitOption::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
}

std::vector<std::string> OutfitOption::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void OutfitOption::Start() {
    // Registered in Start and not in SetInfo, because SetInfo runs again whenever the option is
    // reused and would add a listener each time.
    if (_button) _button->AddListener([this] { OnClick(); });
}

void OutfitOption::SetInfo(const SkinDataSO* data, OutfitPopup* controller) {
    // The pointer is kept, not a copy, so the skin list has to outlive its use by this option.
    _skinData = data;
    _controller = controller;
    if (!data) return;
    ShowNative(_preview.Get(), data->Preview(), OPTION_ART);
    // The object may have shown another skin before; the popup highlights the chosen option again
    // after this call.
    Highlight(false);
    // The lock state is read once here and then used by OnClick, so an option shows a new unlock
    // only after SetInfo runs again.
    _isLocked = data->IsLocked();
    if (_lock) _lock->SetActive(_isLocked);
    _key = data->NotifyKey();
    // Has to come last, since it reads both the lock object's state and _key.
    UpdateNotify();
}

void OutfitOption::UpdateNotify() {
    if (!_notify || !_skinData) return;
    // A locked skin has nothing new to offer yet, and the default skin, id 0, never gets a notice.
    const bool hidden = ActiveSelf(_lock) || _skinData->Id() == 0;
    // The key is set once the skin has been chosen, so a missing key means it is still new.
    _notify->SetActive(!hidden && !UserData::CheckUniqueKey(_key));
}

void OutfitOption::OnClick() {
    if (!_skinData) return;
    // A locked option only explains how to unlock it; selection and saved skin stay as they are.
    if (_isLocked) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowToast(_skinData->LockText());
        return;
    }
    if (OutfitPopup* popup = _controller.Get()) popup->OnSelectOption(this);
    {
        // Worn and seen: a kill between would leave a notice for an outfit already looked at.
        engine::StoreTransaction together;
        UserData::SetCurrentSkin(_skinData->SkinSlot(), _skinData->Id());
        UserData::SetUniqueKey(_key);
    }
    // Outside the transaction's block, so the tabs that react find both the new skin and the seen
    // key already written.
    EmitOutfitChange(_skinData->SkinSlot());
    if (_notify) _notify->SetActive(false);
}

void OutfitOption::Highlight(bool on) {
    if (_highlight) _highlight->SetActive(on);
}

bool OutfitOption::IsHighlighted() const {
    return ActiveSelf(_highlight);
}

bool OutfitOption::IsNotifyShown() const {
    return ActiveSelf(_notify);
}

// ---- Slot tab

auto OutfitSlot::PartList() {
    return std::tuple{WirePart("_preview", &Parts::preview, &OutfitSlot::_preview),
                      WirePart("_highlight", &Parts::highlight, &OutfitSlot::_highlight),
                      WirePart("_notify", &Parts::notify, &OutfitSlot::_notify),
                      WirePart("_button", &Parts::button, &OutfitSlot::_button),
                      MemberPart("_controller", &OutfitSlot::_controller)};
}

void OutfitSlot::SetParts(const Parts& parts, Configs::SKIN_SLOT slot, OutfitPopup* controller) {
    CopyParts(*this, parts, PartList());
    _slot = slot;
    _controller = controller;
}

std::vector<std::string> OutfitSlot::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void OutfitSlot::Start() {
    if (_button) _button->AddListener([this] { OnClick(); });
}

void OutfitSlot::OnEnable() {
    // Refreshed at once, because changes made while the tab was disabled were not heard.
    UpdateNotify();
    UpdatePicture();
    // The pair of this and the name identifies the listener, and OnDisable removes it by the same
    // pair. The lambda holds this, so it must not stay registered past that.
    EventManager::OnOutfitChange.Add({this, "outfit", [this](int slot) {
                                          if (slot != static_cast<int>(_slot)) return;
                                          UpdateNotify();
                                          UpdatePicture();
                                      }});
}

void OutfitSlot::OnDisable() {
    EventManager::OnOutfitChange.Remove({this, "outfit"});
}

const std::vector<SkinDataSO>* OutfitSlot::Data() {
    // A null result is not remembered as final: the lookup is repeated on each call until the
    // assets manager delivers a list.
    if (!_data)
        if (const AssetsManager* assets = AssetsManager::Instance())
            _data = assets->GetSkins(_slot);
    return _data;
}

// The default skin never counts: it is owned and seen from the first start.
bool OutfitSlot::CheckNotify() {
    const std::vector<SkinDataSO>* skins = Data();
    if (!skins) return false;
    // Starts at the second skin. The min keeps the start inside an empty list, and for zero or one
    // skin the range is empty and the answer false.
    return std::any_of(skins->begin() + std::min<size_t>(1, skins->size()), skins->end(),
                       [](const SkinDataSO& skin) {
                           // Counts a skin that is unlocked but not yet chosen; one such skin
                           // lights the tab's notice.
                           return UserData::CheckUniqueKey(skin.UnlockKey()) &&
                                  !UserData::CheckUniqueKey(skin.NotifyKey());
                       });
}

void OutfitSlot::UpdateNotify() {
    if (_notify) _notify->SetActive(CheckNotify());
}

void OutfitSlot::UpdatePicture() {
    const AssetsManager* assets = AssetsManager::Instance();
    const SkinDataSO* chosen =
        assets ? assets->GetSkin(_slot, UserData::GetCurrentSkin(_slot)) : nullptr;
    // If the saved skin cannot be found, the tab keeps the picture it had.
    if (chosen) ShowNative(_preview.Get(), chosen->Preview(), TAB_ART);
}

void OutfitSlot::Highlight(bool on) {
    if (_highlight) _highlight->SetActive(on);
}

bool OutfitSlot::IsHighlighted() const {
    return ActiveSelf(_highlight);
}

bool OutfitSlot::IsNotifyShown() const {
    return ActiveSelf(_notify);
}

void OutfitSlot::OnClick() {
    // A click on the open tab is ignored, which keeps its list and scroll content as they are.
    if (!IsHighlighted())
        if (OutfitPopup* popup = _controller.Get()) popup->DisplaySlot(this, false);
}

// ---- Popup

auto OutfitPopup::PartList() {
    return std::tuple{WirePart("_scrollRect", &Parts::scrollRect, &OutfitPopup::_scrollRect),
                      WirePart("_content", &Parts::content, &OutfitPopup::_content),
                      WirePart("_closeBtn", &Parts::closeBtn, &OutfitPopup::_closeBtn),
                      WirePart("_textCount", &Parts::textCount, &OutfitPopup::_textCount),
                      MemberPart("_optionTemplate", &OutfitPopup::_optionTemplate)};
}

void OutfitPopup::SetParts(Parts parts) {
    // Emptied first, so a second call replaces the tabs instead of adding to them.
    _slots.clear();
    for (OutfitSlot* slot : parts.slots) _slots.emplace_back(slot);
    CopyParts(*this, parts, PartList());
    // The template is a member part that CopyParts does not fill, and moving it is why parts is
    // taken by value.
    _optionTemplate = std::move(parts.optionTemplate);
    SetOffsetY(OUTFIT_OFFSET_Y);
}

std::vector<std::string> OutfitPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    if (_slots.empty()) missing.emplace_back("_slots");
    RequireParts(missing, *this, PartList());
    return missing;
}

void OutfitPopup::Start() {
    if (_closeBtn)
        _closeBtn->AddListenerOnceTime([] {
            if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
        });
}

void OutfitPopup::OnEnable() {
    PopEffect();
    // Each showing starts at the first tab. Passing true forces a reload even if that tab was open
    // last time, so locks, notices and the count are brought up to date.
    if (!_slots.empty()) DisplaySlot(_slots.front().Get(), true);
    if (_closeBtn) _closeBtn->SetInteractable(true);
}

void OutfitPopup::DisplaySlot(OutfitSlot* targetSlot, bool isStart) {
    if (!targetSlot || (targetSlot == _selectedSlot.Get() && !isStart)) return;
    // The options are reused between tabs. If the old one stayed selected and the new choice fell
    // on the same object, OnSelectOption would return early and leave it without the highlight
    // that SetInfo has just removed.
    _selectedOption.Reset();
    for (const Ref<OutfitSlot>& slot : _slots)
        if (slot) slot->Highlight(slot.Get() == targetSlot);
    _selectedSlot = targetSlot;
    LoadContent();
}

void OutfitPopup::LoadContent() {
    RectTransform* content = _content.Get();
    OutfitSlot* slot = _selectedSlot.Get();
    const AssetsManager* assets = AssetsManager::Instance();
    const std::vector<SkinDataSO>* skins =
        assets && slot ? assets->GetSkins(slot->Slot()) : nullptr;
    // Leaves the grid and the count untouched when there is nothing to fill them from.
    if (!content || !skins) return;
    Transform& parent = content->GetTransform();
    // Everything is switched off first, then as many options as there are skins are switched on
    // again. With 8 objects and 5 skins, 3 stay hidden; with 10 skins, 2 more are created.
    for (Transform* child : parent.Children()) child->Owner().SetActive(false);
    _listOptions.clear();
    const int chosen = UserData::GetCurrentSkin(slot->Slot());
    int owned = 0;
    for (size_t i = 0; i < skins->size(); ++i) {
        GameObject* object = nullptr;
        // Existing children are taken in order, so child i shows skin i whether it is reused or
        // new.
        if (static_cast<int>(i) < parent.ChildCount()) {
            object = &parent.GetChild(static_cast<int>(i))->Owner();
            object->SetActive(true);
        } else {
            object = Engine::Current().Instantiate(_optionTemplate, &parent);
        }
        auto* option = object->GetComponent<OutfitOption>();
        // A child without the component is left out of both the option list and the count.
        if (!option) continue;
        _listOptions.emplace_back(option);
        // Comes before the two lines below: it clears the highlight that OnSelectOption may set
        // and reads the lock state that IsLocked returns.
        option->SetInfo(&(*skins)[i], this);
        // The saved value is a skin id, compared here with a list position, so the skins must be
        // listed with id equal to index for the worn one to be highlighted.
        if (static_cast<int>(i) == chosen) OnSelectOption(option);
        if (!option->IsLocked()) ++owned;
    }
    // The count is of unlocked skins in this slot, not of all that are listed.
    if (_textCount) _textCount->SetText(fmt::format(COUNT_FORMAT, owned));
}

void OutfitPopup::OnSelectOption(OutfitOption* option) {
    // Choosing the same option again changes nothing. Otherwise the previous one loses its
    // highlight first, so one option at most is lit.
    if (option == _selectedOption.Get()) return;
    if (OutfitOption* previous = _selectedOption.Get()) previous->Highlight(false);
    if (option) option->Highlight(true);
    _selectedOption = option;
}

// ---- Template

namespace {

constexpr Vec2 PANEL_SIZE{980, 1600};
constexpr float STAGE_HEIGHT = 560;
// Tabs casts the position in this array to SKIN_SLOT, so the order has to follow the values of
// that enum.
constexpr std::array<const char*, 4> SLOT_NAMES{"Face", "Griller", "Hat", "Outfit"};

GameObject* Badge(GameObject* parent) {
    Image* dot = build::AddImage("Notify", parent, "ui/badge", {1, 1}, {-18, -18}, {52, 52});
    // The badge overlaps the corner of a button and must not take the click meant for it.
    dot->SetRaycastTarget(false);
    // Starts hidden; UpdateNotify of the option or tab decides when it shows.
    dot->GetGameObject().SetActive(false);
    return &dot->GetGameObject();
}

Template OptionTemplate() {
    return [](Transform* parent) {
        Image* cell = build::Sliced(build::AddImage("Option", &parent->Owner(), "ui/input_field",
                                                    build::CENTER, {}, OPTION_SIZE),
                                    28);
        GameObject* o = &cell->GetGameObject();
        OutfitOption::Parts parts;
        parts.button = o->AddComponent<GameButton>();
        // 206 by 206, so the frame stands out 8 on every side of the 190 cell.
        parts.highlight =
            &build::Sliced(build::AddImage("Highlight", o, "ui/select_frame", build::CENTER, {},
                                           OPTION_SIZE + Vec2{16, 16}),
                           36)
                 ->GetGameObject();
        // This picture only fills the place until SetInfo sets the skin's own preview.
        parts.preview =
            build::AddImage("Preview", o, "characters/cook/hat1", build::CENTER, {}, OPTION_ART);
        parts.preview->SetRaycastTarget(false);
        Image* lock = build::AddImage("Lock", o, "ui/lock", {1, 0}, {-40, 44}, {60, 72});
        lock->SetRaycastTarget(false);
        parts.lock = &lock->GetGameObject();
        parts.notify = Badge(o);
        o->AddComponent<OutfitOption>()->SetParts(parts);
        return o;
    };
}

// The dressed cook on a little stage, dressed again whenever a slot's choice changes.
void CookStage(GameObject* body) {
    // Placed half its height, 280, below the top of the body, so its upper edge meets the body's.
    Image* stage = build::Sliced(build::AddImage("Stage", body, "ui/input_field", build::TOP,
                                                 {0, -STAGE_HEIGHT / 2}, {880, STAGE_HEIGHT}),
                                 32);
    stage->SetColor(build::CREAM);
    GameObject* cook =
        &build::Node("Cook", &stage->GetGameObject(), build::BOTTOM, {0, 40}, {400, 480})
             ->GetGameObject();
    auto* graphic = cook->AddComponent<SkeletonGraphic>();
    graphic->SetRaycastTarget(false);
    graphic->SetStartingAnimation("idle", true);
    graphic->SetSkeletonData(SkeletonData::Find("cook"));
    cook->AddComponent<CharacterAnimation>();
}

std::vector<OutfitSlot*> Tabs(GameObject* body, OutfitPopup* popup) {
    std::vector<OutfitSlot*> slots;
    for (size_t i = 0; i < SLOT_NAMES.size(); ++i) {
        // Spreads four tabs evenly about the middle, 214 apart: -321, -107, 107 and 321. The 1.5
        // is half of the highest index, so it goes with the number of names.
        const float x = (static_cast<float>(i) - 1.5f) * (TAB_SIZE.x + 24);
        // The centre is at -560 - 40 - 85 = -685, which leaves 40 between the stage and the tabs.
        GameObject* tab = &build::AddImage(SLOT_NAMES[i], body, "ui/button_round", build::TOP,
                                           {x, -STAGE_HEIGHT - 40 - TAB_SIZE.y / 2}, TAB_SIZE)
                               ->GetGameObject();
        OutfitSlot::Parts parts;
        parts.button = tab->AddComponent<GameButton>();
        // Covers the tab's own picture at the same size, and is created before the preview and
        // label.
        Image* highlight = build::AddImage("Highlight", tab, "ui/button_round_yellow",
                                           build::CENTER, {}, TAB_SIZE);
        highlight->SetRaycastTarget(false);
        parts.highlight = &highlight->GetGameObject();
        parts.preview =
            build::AddImage("Preview", tab, "characters/cook/hat1", build::CENTER, {0, 6}, TAB_ART);
        parts.preview->SetRaycastTarget(false);
        parts.notify = Badge(tab);
        build::Outlined(build::AddText("Label", tab, SLOT_NAMES[i], 32, Color::White(),
                                       build::BOTTOM, {0, -14}, {220, 44}),
                        4);
        auto* slot = tab->AddComponent<OutfitSlot>();
        // The tab needs the popup to report its clicks to, so the component must exist before Tabs
        // is called.
        slot->SetParts(parts, static_cast<Configs::SKIN_SLOT>(i), popup);
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace

Template OutfitPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "OutfitPopup", "Outfits", {.panelSize = PANEL_SIZE});
        GameObject* body = chrome.body;
        auto* popup = chrome.root->AddComponent<OutfitPopup>();
        OutfitPopup::Parts parts;
        CookStage(body);
        parts.slots = Tabs(body, popup);

        // 560 + 80 + 170 = 810: the list begins 40 below the tabs, which end at 770. The frame is
        // 460 high, so its centre is another 230 down.
        constexpr float listTop = STAGE_HEIGHT + 80 + TAB_SIZE.y;
        Image* frame = build::Sliced(build::AddImage("List", body, "ui/input_field", build::TOP,
                                                     {0, -listTop - 230}, {880, 460}),
                                     32);
        frame->SetColor(build::CREAM);
        RectTransform* viewport =
            build::Fill("Viewport", &frame->GetGameObject(), {14, 14}, {14, 14});
        // Cuts off the options that are scrolled out of the frame.
        viewport->GetGameObject().AddComponent<RectMask2D>();
        // Draws nothing visible, but gives the gaps between the options a surface for the pointer,
        // so a drag can begin there too.
        viewport->GetGameObject().AddComponent<Image>()->SetColor(Color::Clear());
        RectTransform* content =
            build::Node("Content", &viewport->GetGameObject(), {0.5f, 1}, {}, {852, 0}, {0.5f, 1});
        // Stretched along the viewport's upper edge. With a size delta of 0 the width then equals
        // the viewport's, 880 - 28 = 852, and replaces the fixed one given above.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetSizeDelta({0, 0});
        auto* grid = content->GetGameObject().AddComponent<GridLayoutGroup>();
        grid->SetCellSize(OPTION_SIZE);
        grid->SetSpacing({16, 16});
        // Four cells of 190, three gaps of 16 and the padding of 28 need 836, which fits into the
        // 852 available.
        grid->SetColumnCount(4);
        grid->SetPadding({14, 14, 14, 14});
        grid->SetChildAlignment(TextAnchor::UpperCenter);
        // The content begins with no height and has to grow with its rows, or there would be
        // nothing to scroll.
        grid->SetFitContent(true);
        auto* scroll = frame->GetGameObject().AddComponent<ScrollRect>();
        scroll->SetViewport(viewport);
        scroll->SetContent(content);

        parts.scrollRect = scroll;
        parts.content = content;
        // Only the recipe is stored; LoadContent builds options from it when a slot has more skins
        // than objects.
        parts.optionTemplate = OptionTemplate();
        // Uses the same format as LoadContent, which writes the real number when a slot is shown.
        parts.textCount = build::AddText("Count", body, fmt::format(OutfitPopup::COUNT_FORMAT, 0),
                                         44, build::BROWN, build::BOTTOM, {0, 30}, {800, 60});
        parts.closeBtn = chrome.closeButton;
        popup->SetMainUI(chrome.panel);
        popup->SetParts(std::move(parts));
        return chrome.root;
    };
}
