/*
 * Builds the row of four booster buttons and keeps their looks in step with the player's level and
 * stock. BuildBoosterBar creates the canvas, the buttons and two hint labels, then passes the
 * buttons to the manager, which keeps them in slots where booster n sits at index n - 1. Start
 * wires each button to its stage handler, fills in the looks once and subscribes to the stock and
 * stage events that refresh them. The suggestion hand and the purchase popup are driven from
 * outside through the public methods.
 */
#include "game/stage/BoosterUIManager.h"

#include <string>

#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "game/stage/AttentionAnimation.h"
#include "game/stage/BoosterDataSO.h"
#include "game/stage/BuyBoosterPopup.h"
#include "game/stage/UITarget.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Under the popups, over the board.
constexpr int BAR_ORDER = 10;
constexpr float BAR_HEIGHT = 160;
constexpr float BUTTON_SIZE = 142;
constexpr float BUTTON_SPACING = 230;
constexpr float HAND_BOB = 18;
constexpr float HAND_BOB_TIME = 0.4f;
// Booster 4's hints read over the tutorial's spotlight.
constexpr int HINT_ORDER = 60;

constexpr const char* ICONS[] = {"boosters/merge", "boosters/regroup", "boosters/time",
                                 "boosters/clear"};

// Both this list and ICONS follow booster order, so entry k belongs to booster k + 1; reordering
// one alone would give a button the wrong picture or action.
void (StageManager::*const HANDLERS[])() = {
    &StageManager::ActiveBooster1, &StageManager::ActiveBooster2, &StageManager::ActiveBooster3,
    &StageManager::ActiveBooster4};

}  // namespace

void BoosterUIManager::SetParts(const BoosterDataSO* boosterData,
                                const std::array<BoosterButton, 4>& buttons) {
    // The table is kept as a pointer, not copied, so it must outlive the manager. Null is allowed
    // and leaves all four boosters locked.
    _boosterData = boosterData;
    for (size_t k = 0; k < buttons.size(); ++k) {
        const BoosterButton& in = buttons[k];
        Slot& slot = _boosters[k];
        slot.button = in.button;
        slot.plusObj = in.plusObj;
        slot.amountObj = in.amountObj;
        slot.amountTxt = in.amountTxt;
        slot.on = in.on;
        slot.off = in.off;
        slot.anim = in.anim;
        slot.hand = in.hand;
        // The hand's resting place is noted before any bobbing moves it; ShowSuggestBooster
        // returns it there.
        if (auto* rect = in.hand ? in.hand->GetComponent<RectTransform>() : nullptr)
            slot.handRest = rect->AnchoredPosition();
    }
}

const BoosterUIManager::Slot* BoosterUIManager::SlotOf(int booster) const {
    // Numbers outside 1 to 4 give null here, which lets Button, ShowSuggestBooster and
    // IsSuggestShown accept any number.
    if (booster < 1 || booster > BOOSTER_COUNT) return nullptr;
    return &_boosters[booster - 1];
}

GameButton* BoosterUIManager::Button(int booster) const {
    const Slot* slot = SlotOf(booster);
    return slot ? slot->button.Get() : nullptr;
}

void BoosterUIManager::Start() {
    for (int k = 0; k < BOOSTER_COUNT; ++k) {
        GameButton* button = _boosters[k].button.Get();
        if (!button) continue;
        // The stage is looked up at each tap, so the button acts on the stage manager of that
        // moment and does nothing when there is none.
        button->AddListener([handler = HANDLERS[k]] {
            if (auto* stage = StageManager::Instance()) (stage->*handler)();
        });
    }
    // The first fill is done directly, because events raised before the subscriptions below were
    // not heard.
    UpdateActiveBooster();
    UpdateBoosterAmount();
    EventManager::OnAmountBoosterChange.Add({this, &BoosterUIManager::UpdateBoosterAmount});
    EventManager::OnSpawnStage.Add({this, &BoosterUIManager::UpdateBoosterAmount});
    EventManager::OnSpawnStage.Add({this, &BoosterUIManager::UpdateActiveBooster});
}

void BoosterUIManager::OnDestroy() {
    Singleton<BoosterUIManager>::OnDestroy();
    // These mirror the three Adds in Start; one left behind would keep pointing at a destroyed
    // manager.
    EventManager::OnAmountBoosterChange.Remove({this, &BoosterUIManager::UpdateBoosterAmount});
    EventManager::OnSpawnStage.Remove({this, &BoosterUIManager::UpdateBoosterAmount});
    EventManager::OnSpawnStage.Remove({this, &BoosterUIManager::UpdateActiveBooster});
}

bool BoosterUIManager::IsUnlocked(int booster) const {
    // Levels count from 0 and the limit is inclusive: with levelActive 3 the booster is locked at
    // level 2 and open at level 3. Without a table it is locked.
    return _boosterData && UserData::CurrentLevel() >= _boosterData->Booster(booster).levelActive;
}

bool BoosterUIManager::IsUnlocked(const GameButton& button) const {
    for (int n = 1; n <= BOOSTER_COUNT; ++n)
        if (_boosters[n - 1].button.Get() == &button) return IsUnlocked(n);
    // A button that is not on this bar has no level limit here, so it counts as unlocked.
    return true;
}

void BoosterUIManager::UpdateActiveBooster() {
    for (int n = 1; n <= BOOSTER_COUNT; ++n) {
        const Slot& slot = _boosters[n - 1];
        const bool unlocked = IsUnlocked(n);
        // BoosterTutorial can switch a booster's button off while it waits; this pass goes by
        // level alone and overwrites that, so the later of the two calls decides.
        if (slot.button) slot.button->SetInteractable(unlocked);
        if (slot.on) slot.on->SetActive(unlocked);
        if (slot.off) slot.off->SetActive(!unlocked);
    }
}

void BoosterUIManager::UpdateBoosterAmount() {
    for (int n = 1; n <= BOOSTER_COUNT; ++n) {
        const Slot& slot = _boosters[n - 1];
        const int stock = BoosterStock(n);
        // The plus and the count share one corner, and exactly one of them is meant to show: a
        // stock of 0 shows the plus, a stock of 1 the count.
        if (slot.plusObj) slot.plusObj->SetActive(stock <= 0);
        if (slot.amountObj) slot.amountObj->SetActive(stock > 0);
        if (slot.amountTxt) slot.amountTxt->SetText(std::to_string(stock));
    }
}

void BoosterUIManager::ShowSuggestBooster(int booster, bool isShow) {
    const Slot* slot = SlotOf(booster);
    if (!slot) return;
    if (AttentionAnimation* anim = slot->anim.Get()) {
        if (isShow) {
            anim->Play();
        } else {
            anim->Stop();
            // Stop leaves the button at the angle it had reached, so it is set upright here.
            anim->GetTransform().SetRotation(0);
        }
    }
    GameObject* hand = slot->hand.Get();
    // A hand already in the wanted state is left alone, so repeated calls do not restart its
    // bobbing.
    if (!hand || hand->ActiveSelf() == isShow) return;
    hand->SetActive(isShow);
    auto* rect = hand->GetComponent<RectTransform>();
    if (!rect) return;
    // The old bob loops without end and writes the position, so it has to be killed before the
    // hand is put back; otherwise its next step would move the hand off again.
    Tweens::Kill(rect);
    rect->SetAnchoredPosition(slot->handRest);
    if (!isShow) return;
    // The hand travels 18 units up and back at 0.4 seconds each way, so a full bob takes 0.8
    // seconds.
    const Vec2 up{slot->handRest.x, slot->handRest.y + HAND_BOB};
    Tween::To<Vec2>(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, up, HAND_BOB_TIME)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

bool BoosterUIManager::IsSuggestShown(int booster) const {
    const Slot* slot = SlotOf(booster);
    const GameObject* hand = slot ? slot->hand.Get() : nullptr;
    // The hand's own active flag is the record of the suggestion; a slot without a hand reads as
    // not shown even if its button rocks.
    return hand && hand->ActiveSelf();
}

void BoosterUIManager::ShowPopupBoosterPurchase(int booster) {
    if (!_boosterData) {
        LogError("no booster table to sell booster {}", booster);
        return;
    }
    OpenBoosterPurchase(_boosterData->Booster(booster));
}

// ---- Template

namespace {

BoosterUIManager::BoosterButton BuildButton(GameObject* bar, int n) {
    BoosterUIManager::BoosterButton parts;
    // Only x is taken: the button is anchored to the bar's centre, so y is 0 here, while
    // BoosterButtonCentre measures y from the bar's bottom edge.
    const float x = BoosterButtonCentre(n).x;
    const Vec2 size = BoosterButtonSize();
    Image* face = build::AddImage("Booster" + std::to_string(n), bar, "ui/button_round_yellow",
                                  build::CENTER, {x, 0}, size);
    GameObject* root = &face->GetGameObject();
    parts.button = root->AddComponent<GameButton>();
    // The booster number is cast straight to the enum, so UITargetType has to keep its booster
    // entries at 1 to 4.
    root->AddComponent<UITarget>(static_cast<UITargetType>(n));
    parts.anim = root->AddComponent<AttentionAnimation>();

    Image* icon = build::AddImage("On", root, ICONS[n - 1], build::CENTER, {0, 6}, size * 0.62f);
    // The pictures on the button do not take the pointer, so taps reach the face that carries the
    // GameButton.
    icon->SetRaycastTarget(false);
    parts.on = &icon->GetGameObject();
    // The grey face has the full button size and is added after the icon, so while active it
    // covers both the icon and the yellow face.
    Image* grey = build::AddImage("Off", root, "ui/button_round_grey", build::CENTER, {}, size);
    grey->SetRaycastTarget(false);
    parts.off = &grey->GetGameObject();
    build::AddImage("Lock", parts.off, "ui/lock", build::CENTER, {0, 6}, {62, 74})
        ->SetRaycastTarget(false);

    // For a button of 142 by 149.1 this is about 51 right and 51 up from the centre.
    const Vec2 corner{size.x * 0.36f, size.y * 0.34f};
    Image* plus = build::AddImage("Plus", root, "ui/badge_green", build::CENTER, corner, {60, 60});
    plus->SetRaycastTarget(false);
    build::AddImage("PlusIcon", &plus->GetGameObject(), "icons/plus", build::CENTER, {}, {34, 34})
        ->SetRaycastTarget(false);
    parts.plusObj = &plus->GetGameObject();
    Image* badge = build::AddImage("Amount", root, "ui/badge", build::CENTER, corner, {60, 60});
    badge->SetRaycastTarget(false);
    parts.amountObj = &badge->GetGameObject();
    parts.amountTxt =
        build::Outlined(build::AddText("Count", parts.amountObj, "0", 38, Color::White(),
                                       build::CENTER, {0, 2}, {60, 50}),
                        3);

    Image* hand = build::AddImage("Hand", root, "ui/hand", build::CENTER, {70, 96}, {96, 112});
    hand->SetRaycastTarget(false);
    hand->GetTransform().SetRotation(160);
    parts.hand = &hand->GetGameObject();
    // The hand starts hidden, so IsSuggestShown is false until a suggestion is made. As a child of
    // the button it rocks along with it.
    parts.hand->SetActive(false);
    return parts;
}

GameObject* BuildHintLabel(GameObject* bar, const std::string& name, const std::string& text) {
    Image* panel =
        build::Sliced(build::AddImage(name, bar, "ui/panel", build::TOP, {0, 50}, {720, 76}), 30);
    panel->SetRaycastTarget(false);
    build::AddText("Label", &panel->GetGameObject(), text, 40, build::BROWN, build::CENTER, {},
                   {680, 60});
    // A canvas of its own gives the label order 60 instead of the bar's 10.
    panel->GetGameObject().AddComponent<Canvas>()->SetSortingOrder(HINT_ORDER);
    panel->GetGameObject().SetActive(false);
    return &panel->GetGameObject();
}

}  // namespace

Vec2 BoosterButtonCentre(int booster) {
    // Subtracting 2.5 centres four buttons around 0: boosters 1 to 4 land at x = -345, -115, 115
    // and 345, with y = 80, half the bar's height.
    return {(static_cast<float>(booster) - 2.5f) * BUTTON_SPACING, BAR_HEIGHT / 2};
}

Vec2 BoosterButtonSize() {
    return {BUTTON_SIZE, BUTTON_SIZE * 1.05f};
}

BoosterBar BuildBoosterBar(Transform* parent, const BoosterDataSO* boosterData) {
    BoosterBar built;
    GameObject* canvasObject = Engine::Current().CreateObject("BoosterCanvas", parent);
    canvasObject->AddComponent<Canvas>()->SetSortingOrder(BAR_ORDER);
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<UIScaler>();
    RectTransform* bar = build::Node("BoosterBar", canvasObject, build::BOTTOM, {0, 0},
                                     {1080, BAR_HEIGHT}, build::BOTTOM);
    GameObject* barObject = &bar->GetGameObject();
    std::array<BoosterUIManager::BoosterButton, 4> buttons;
    for (int n = 1; n <= BoosterUIManager::BOOSTER_COUNT; ++n)
        buttons[n - 1] = BuildButton(barObject, n);
    built.buttons = buttons;
    // The hints start hidden and are handed back to the caller; the manager is not given them and
    // does not show them.
    built.tutBooster4 = BuildHintLabel(barObject, "TutBooster4", "Tap a tray to sweep it");
    built.tutBooster4First =
        BuildHintLabel(barObject, "TutBooster4First", "New: sweep a whole tray!");
    auto* manager = canvasObject->AddComponent<BoosterUIManager>();
    // The slots have to be filled before the manager's Start runs, because Start adds listeners
    // only to buttons it finds there.
    manager->SetParts(boosterData, buttons);
    built.root = canvasObject;
    return built;
}
