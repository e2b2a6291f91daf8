/*
 * Runs one customer from arrival to departure. Init fills the bubble with a slot for each ordered
 * kind, Start launches MoveIn, and once the bubble has opened the countdown begins. Slots report
 * through CompleteAnItem; the last report, or an earned advert, goes through LeaveCounter and
 * MoveOut, which ends with the object destroyed. The handles _move and _countDownProgress, with
 * the flags _arrived and _leaving, record the stage the customer is in and keep these paths from
 * overlapping.
 */
#include "game/stage/ShipperController.h"

#include <fmt/format.h>

#include "core/AppMainThread.h"
#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/board/BoardCamera.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/shell/SkeletonManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/ItemShipperUI.h"
#include "game/stage/ShipperManager.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"
#include "services/MediationManager.h"

using namespace engine;

namespace {

constexpr float BUBBLE_TIME = 0.25f;
constexpr float DRIVE_OFF_TIME = 5;
constexpr float LEAVE_DELAY = 1;

// The bubble grows with the order: a slot per entry, then the dial. It fills the customer
// lane's height, and the dial is as tall as the order's pictures.
constexpr float BUBBLE_HEIGHT = BoardCamera::LANE_HEIGHT - 20;
constexpr float BUBBLE_LEFT = 30;
// The width of a slot plus a gap of 12, so 84 + 12 = 96 for each entry.
constexpr float SLOT_STEP = ItemShipperUI::SLOT_WIDTH + 12;
constexpr float DIAL_SIZE = BoardCamera::ORDER_PIECE_HEIGHT;
constexpr float DIAL_SPACE = DIAL_SIZE + 30;

RectTransform* RectOf(GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// WirePart entries pair a field of Parts with a member, so CopyParts can transfer them. MemberPart
// entries name just the member, so SetParts has to assign those itself.
auto ShipperController::PartList() {
    return std::tuple{
        MemberPart("_itemShipperUITemplate", &ShipperController::_itemShipperUITemplate),
        WirePart("_itemGroup", &Parts::itemGroup, &ShipperController::_itemGroup),
        WirePart("_countDownText", &Parts::countDownText, &ShipperController::_countDownText),
        WirePart("_countDownFill", &Parts::countDownFill, &ShipperController::_countDownFill),
        WirePart("_shipperSkeleton", &Parts::shipperSkeleton, &ShipperController::_shipperSkeleton),
        WirePart("_adsBtn", &Parts::adsBtn, &ShipperController::_adsBtn),
        WirePart("itemDataSo", &Parts::itemDataSo, &ShipperController::itemDataSo),
        MemberPart("_bubble", &ShipperController::_bubble)};
}

void ShipperController::SetParts(Parts parts) {
    _itemShipperUITemplate = std::move(parts.itemShipperUITemplate);
    CopyParts(*this, parts, PartList());
    // The template hands over a Transform, but the member refers to its owning object, so this
    // part cannot be copied like the others.
    _bubble = Ref<GameObject>(parts.bubble ? &parts.bubble->Owner() : nullptr);
}

void ShipperController::Awake() {
    if (_adsBtn) _adsBtn->AddListener([this] { OnClickAdsBtn(); });
}

void ShipperController::Init(int aliveTime, const std::vector<int>& itemIds) {
    // At least one second, so the fill can divide by _totalAliveTime without meeting zero.
    _aliveTime = _totalAliveTime = std::max(aliveTime, 1);
    // Counts the ordered kinds up front; each finished slot later takes one off through
    // CompleteAnItem.
    _totalItem = static_cast<int>(itemIds.size());
    for (int kind : itemIds) {
        if (!_itemShipperUITemplate || !_itemGroup) break;
        GameObject* slot =
            Engine::Current().Instantiate(_itemShipperUITemplate, &_itemGroup->GetTransform());
        if (auto* ui = slot->GetComponent<ItemShipperUI>())
            ui->Init(kind, ItemSprite(itemDataSo, kind), this);
    }
    // Fits the bubble to the order: three entries give 30 + 96 * 3 = 318 units, plus the space for
    // the dial.
    if (RectTransform* bubble = RectOf(_bubble.Get()))
        bubble->SetSizeDelta(
            {BUBBLE_LEFT + SLOT_STEP * static_cast<float>(_totalItem) + DIAL_SPACE, BUBBLE_HEIGHT});
    if (_adsBtn) _adsBtn->GetGameObject().SetActive(true);
    UpdateCountDownText();
    UpdateCountDownFill();
}

void ShipperController::Start() {
    if (SkeletonManager* figure = _shipperSkeleton.Get())
        figure->ChangeSkin(Rng().Value() < 0.5f ? "skin1" : "skin2");
    // Spawning a stage removes a customer left from before, at once and without the drive-off.
    EventManager::OnSpawnStage.Add({this, &ShipperController::Clear});
    _move = StartRoutine(MoveIn());
}

void ShipperController::OnDestroy() {
    EventManager::OnSpawnStage.Remove({this, &ShipperController::Clear});
    Tweens::Kill(this);
    if (_bubble) Tweens::Kill(_bubble.Get());
}

// Plays the arrival as a routine: the bubble is scaled to zero, the figure runs through its two
// arrival animations, and then the bubble pops open. _arrived is set only at the end, so
// ResumeCountDown cannot start the clock while the customer is still arriving.
Routine ShipperController::MoveIn() {
    GameObject* bubble = _bubble.Get();
    if (bubble) bubble->GetTransform().SetLocalScale({0, 0, 1});
    if (RectTransform* rect = RectOf(&GetGameObject()))
        rect->SetAnchoredPosition(Configs::Gameplay::SHIPPER_ANCHOR);
    if (SkeletonManager* figure = _shipperSkeleton.Get()) {
        figure->ChangeAnim("stop", false);
        co_await Wait::Seconds(figure->GetDuration("stop"));
    }
    // The figure is fetched again after each wait, since it may have been destroyed in the
    // meantime.
    if (SkeletonManager* figure = _shipperSkeleton.Get()) {
        figure->ChangeAnim("get off", false);
        co_await Wait::Seconds(figure->GetDuration("get off"));
    }
    if (SkeletonManager* figure = _shipperSkeleton.Get()) figure->ChangeAnim("idle", true);
    // The routine has no more waits, so its handle is dropped here; the bubble's tween carries the
    // arrival on from this point.
    _move = {};
    if (!_bubble) {
        _arrived = true;
        ActiveCountDown();
        co_return;
    }
    Tween::DoScale(_bubble->GetTransform(), 1, BUBBLE_TIME)
        .SetEase(Ease::OutBack)
        .SetLink(this)
        .OnComplete([this] {
            _arrived = true;
            ActiveCountDown();
        });
}

void ShipperController::ActiveCountDown() {
    // Stops a clock that is already running, as two routines would take time off twice as fast.
    StopRoutine(_countDownProgress);
    _countDownProgress = StartRoutine(CountDown());
}

void ShipperController::ResumeCountDown() {
    // Does nothing before arrival, after departure has begun or while the clock is running, so
    // callers need not check the state first.
    if (_arrived && !_leaving && !_countDownProgress) ActiveCountDown();
}

void ShipperController::StopCountDown() {
    StopRoutine(_countDownProgress);
    // Cleared as well as stopped, because IsCountingDown and ResumeCountDown both test this
    // handle.
    _countDownProgress = {};
}

// The clock holds while the level is not in play, a popup is open or a tutorial pauses it,
// and a second interrupted by one of those is not counted.
Routine ShipperController::CountDown() {
    UpdateCountDownText();
    UpdateCountDownFill();
    const auto held = [] {
        const StageManager* stage = StageManager::Instance();
        const UIManager* ui = UIManager::Instance();
        return !stage || stage->State() != Configs::GameState::PLAYING ||
               (ui && ui->IsShowingPopup()) || stage->PauseCountdown();
    };
    while (true) {
        // Tested before waiting, so the loss follows as soon as the last second is taken off.
        if (_aliveTime <= 0) {
            StageManager* stage = StageManager::Instance();
            if (stage && stage->State() == Configs::GameState::PLAYING) {
                if (SkeletonManager* figure = _shipperSkeleton.Get())
                    figure->ChangeAnim("angry", true);
                stage->Lose(true);
            }
            // The routine clears its own handle before ending, which lets ResumeCountDown start a
            // new clock after ResetAliveTime.
            _countDownProgress = {};
            co_return;
        }
        if (held()) {
            // Checks again every frame while held, so counting resumes promptly, with a full
            // second ahead of it.
            co_await Wait::NextFrame();
            continue;
        }
        co_await Wait::Seconds(1);
        // If a popup is open when the second ends, with 30 seconds left, the value stays at 30 and
        // a new full second is waited for.
        if (held()) continue;
        _aliveTime -= 1;
        UpdateCountDownText();
        UpdateCountDownFill();
    }
}

std::string ShipperController::FigureAnimation() const {
    const SkeletonManager* figure = _shipperSkeleton.Get();
    return figure ? figure->CurrentAnim() : std::string();
}

std::vector<int> ShipperController::OpenItems() const {
    std::vector<int> kinds;
    if (!_itemGroup) return kinds;
    for (const auto* slot : _itemGroup->GetComponentsInChildren<ItemShipperUI>())
        if (!slot->IsComplete()) kinds.push_back(slot->ItemId());
    return kinds;
}

// Gives minutes and seconds with at least two digits each: 75 becomes "01:15". There is no hours
// field, so 3600 becomes "60:00".
std::string ShipperController::CountDownText(int aliveTime) {
    return fmt::format("{:02}:{:02}", aliveTime / 60, aliveTime % 60);
}

void ShipperController::UpdateCountDownText() {
    if (_countDownText) _countDownText->SetText(CountDownText(_aliveTime));
}

// Both values are cast to float, as integer division would give zero for anything below the full
// time. With 15 of 60 seconds left the dial is a quarter full.
void ShipperController::UpdateCountDownFill() {
    if (_countDownFill)
        _countDownFill->SetFillAmount(static_cast<float>(_aliveTime) /
                                      static_cast<float>(_totalAliveTime));
}

// Refills the time and redraws the dial, but does not start a stopped clock; that takes
// ResumeCountDown or ActiveCountDown.
void ShipperController::ResetAliveTime() {
    _aliveTime = _totalAliveTime;
    UpdateCountDownText();
    UpdateCountDownFill();
}

// The first step shared by both ways of leaving: the clock stops, the advert button goes and the
// manager is told. The manager hears only from the customer it currently holds, so another one
// leaving does not complete the wrong customer.
void ShipperController::LeaveCounter() {
    StopCountDown();
    if (_adsBtn) _adsBtn->GetGameObject().SetActive(false);
    if (ShipperManager* manager = ShipperManager::Instance())
        if (manager->CurrentShipper() == this) manager->ShipperComplete();
}

void ShipperController::CompleteAnItem() {
    _totalItem -= 1;
    // With three entries the first two reports stop here, and the third brings the count to zero
    // and sends the customer off.
    if (_totalItem > 0) return;
    LeaveCounter();
    // Waits a second before moving, which leaves time for the last slot's quarter-second tick to
    // be seen.
    AppMainThread::Instance()->AddDelayAction(LEAVE_DELAY, this, [this] { MoveOut(); });
    EventManager::EmitEvent(EventManager::EVENT_TYPE::SHIPPER_COMPLETE);
}

void ShipperController::OnClickAdsBtn() {
    auto* ads = HalvaneSDK::MediationManager::Instance();
    if (!ads) return;
    // The callback may come after the customer is destroyed, hence the Ref. An advert that earns
    // nothing leaves the customer and the clock as they were.
    ads->ShowRewarded([self = Ref<ShipperController>(this)](bool earned) {
        if (earned && self) self->CompleteAds();
    });
}

// Leaves straight away, without the delay used for a finished order, and does not emit
// SHIPPER_COMPLETE here.
void ShipperController::CompleteAds() {
    LeaveCounter();
    MoveOut();
}

void ShipperController::MoveOut() {
    // A finished order and an advert reward can both lead here, so a second call must not restart
    // the departure.
    if (_leaving) return;
    _leaving = true;
    // Stops an arrival still in progress, which would otherwise go on changing the figure's
    // animation during the departure.
    StopRoutine(_move);
    _move = {};
    StopCountDown();
    if (_adsBtn) _adsBtn->GetGameObject().SetActive(false);
    // Runs once the bubble has closed, or at once when there is no bubble. The object is destroyed
    // when the drive ends, or immediately if it has no rect to move.
    const auto driveOff = [this] {
        if (SkeletonManager* figure = _shipperSkeleton.Get()) figure->ChangeAnim("drive1", true);
        RectTransform* rect = RectOf(&GetGameObject());
        if (!rect) {
            Clear();
            return;
        }
        Tween::DoAnchorPos(*rect, Configs::Gameplay::SHIPPER_ANCHOR_END, DRIVE_OFF_TIME)
            .SetLink(this)
            .OnComplete([this] { Clear(); });
    };
    if (!_bubble) {
        driveOff();
        return;
    }
    Tween::DoScale(_bubble->GetTransform(), 0, BUBBLE_TIME)
        .SetEase(Ease::InBack)
        .SetLink(this)
        .OnComplete(driveOff);
}

// Destroys the whole customer, with its bubble and slots, which are its children.
void ShipperController::Clear() {
    Engine::Current().Destroy(&GetGameObject());
}

std::vector<std::string> ShipperController::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

// ---- Template

namespace {

// Starts on "stop", the same animation MoveIn plays first. The skin set here is a starting value,
// which Start replaces with a random choice of two.
SkeletonManager* BuildFigure(GameObject* root) {
    RectTransform* node = build::Node("Figure", root, build::CENTER, {0, -104}, {200, 200});
    GameObject* o = &node->GetGameObject();
    o->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    auto* anim = o->AddComponent<SkeletonGraphic>();
    anim->SetRaycastTarget(false);
    anim->SetInitialSkin("skin1");
    anim->SetStartingAnimation("stop", false);
    anim->SetPoseRate(SkeletonPlayer::DECORATIVE_POSE_RATE);
    anim->SetSkeletonData(SkeletonData::Find("customer"));
    return o->AddComponent<SkeletonManager>(anim);
}

}  // namespace

Template ShipperTemplate(const ItemDataSO* items) {
    // Only the pointer is captured, so the item data must outlive this template and the customers
    // made from it.
    return [items](Transform* parent) {
        GameObject* parentObject = parent ? &parent->Owner() : nullptr;
        RectTransform* rootRect =
            build::Node("Shipper", parentObject, build::CENTER, Configs::Gameplay::SHIPPER_ANCHOR,
                        {260, BoardCamera::LANE_HEIGHT});
        GameObject* root = &rootRect->GetGameObject();
        ShipperController::Parts parts;
        parts.itemShipperUITemplate = ItemShipperUITemplate();
        parts.itemDataSo = items;
        parts.shipperSkeleton = BuildFigure(root);

        // The pivot is on the left edge, so the bubble grows to the right, away from the figure,
        // when Init widens it. The size here is for a single entry.
        RectTransform* bubble =
            build::Node("Bubble", root, build::CENTER, {120, 0},
                        {BUBBLE_LEFT + SLOT_STEP + DIAL_SPACE, BUBBLE_HEIGHT}, {0, 0.5f});
        GameObject* b = &bubble->GetGameObject();
        Image* face = b->AddComponent<Image>();
        face->SetSprite("ui/order_bubble");
        face->SetType(Image::Type::Sliced);
        face->SetBorder({40, 40, 40, 40});
        face->SetRaycastTarget(false);
        parts.bubble = &b->GetTransform();

        RectTransform* group = build::Node("ItemGroup", b, {0, 0.5f}, {BUBBLE_LEFT - 4, 0},
                                           {SLOT_STEP, ItemShipperUI::SLOT_HEIGHT}, {0, 0.5f});
        auto* layout = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        // This comes to 96 - 84 = 12, the same gap that Init counts on when it sets the bubble's
        // width.
        layout->SetSpacing(SLOT_STEP - ItemShipperUI::SLOT_WIDTH);
        layout->SetChildAlignment(TextAnchor::MiddleLeft);
        parts.itemGroup = &group->GetGameObject();

        // Anchored to the bubble's right edge, so the dial keeps its distance from that edge for
        // orders of any length.
        GameObject* dial = &build::AddImage("CountDown", b, "ui/dial_back", {1, 0.5f},
                                            {-DIAL_SPACE / 2 + 4, 0}, {DIAL_SIZE, DIAL_SIZE})
                                ->GetGameObject();
        dial->GetComponent<Image>()->SetRaycastTarget(false);
        Image* fill = build::AddImage("CountDownFill", dial, "ui/dial", build::CENTER, {},
                                      {DIAL_SIZE, DIAL_SIZE});
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Radial360);
        fill->SetFillOrigin(2);
        fill->SetRaycastTarget(false);
        parts.countDownFill = fill;
        parts.countDownText =
            build::Outlined(build::AddText("CountDownText", dial, "00:00", 60, Color::White(),
                                           build::CENTER, {0, 0}, {DIAL_SIZE, 80}),
                            6);

        // Also anchored to the right edge, but centred 76 units beyond it. Half its width is 62,
        // so it stands 14 units clear of the bubble, and as a child it scales with the bubble.
        parts.adsBtn = build::AddIconButton("AdsBtn", b, "ui/button_green", "icons/advert",
                                            {1, 0.5f}, {76, 0}, {124, 124});
        auto* shipper = root->AddComponent<ShipperController>();
        shipper->SetParts(std::move(parts));
        return root;
    };
}
