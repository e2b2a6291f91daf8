#include "game/board/DragItemController.h"

#include "core/EventManager.h"
#include "core/GameSignal.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/progression/BoosterData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/popup/UIManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "services/MediationManager.h"

using namespace engine;

namespace {

constexpr float PICK_SCALE = 1.2f;
constexpr float PICK_TILT = 15;
constexpr int DRAG_ORDER = 2;
constexpr int REST_ORDER = 1;
constexpr float SEND_BACK_TIME = 0.25f;
// A release this soon after the pick-up, with the skewer barely moved, is a tap: the skewer
// still shows its lift before it settles, so the tap is seen.
constexpr float TAP_TIME = 0.2f;
constexpr float TAP_MOVE = 0.15f;

void PlaySound(Configs::SOUND_INDEX sound) {
    if (auto* sfx = SFXManager::Instance()) sfx->PlaySound(sound, 1);
}

TrayController* TrayOf(const Collider2D* collider) {
    return collider ? collider->GetGameObject().GetComponentInParent<TrayController>() : nullptr;
}

}  // namespace

void DragItemController::SetLayers(uint32_t trayLayer, uint32_t skewerLayer) {
    _trayLayer = trayLayer;
    _skewerLayer = skewerLayer;
}

void DragItemController::Start() {
    _cam = Camera::Main();
}

void DragItemController::Update() {
    auto* stage = StageManager::Instance();
    if (!stage || stage->State() != Configs::GameState::PLAYING) {
        // Play stopped under the finger (time ran out, a tutorial paused): the skewer goes home,
        // so a release or a tap made on a popup meanwhile can never drop it.
        if (_isDrag) CancelDrag();
        Highlight(nullptr);
        return;
    }
    auto* ui = UIManager::Instance();
    if (_blockTouch || (ui && ui->IsShowingPopup())) {
        if (_isDrag) OnUp();
        return;
    }
    HandlePointer();
    CountIdleTime();
}

void DragItemController::HandlePointer() {
    if (_isDrag) {
        // A release missed while the stage was held (a popup, a pause) still lets go.
        if (Input::GetPointer() && !Input::GetPointerUp())
            OnDrag();
        else
            OnUp();
        return;
    }
    if (Input::GetPointerDown())
        OnTouch();
    else if (Input::GetPointerUp())
        OnUp();
}

void DragItemController::CountIdleTime() {
    if (_activeHint) return;
    if (_hintTimeActive > _hintTimer) _hintTimer += Engine::Current().GetTime().DeltaTime();
    if (_hintTimer < _hintTimeActive) return;
    _activeHint = true;
    if (auto* stage = StageManager::Instance()) stage->ActiveHint();
}

void DragItemController::RestartHint() {
    _activeHint = false;
    _hintTimer = 0;
    if (auto* stage = StageManager::Instance()) stage->StopHint();
}

Vec3 DragItemController::PointerWorld() const {
    const Vec2 screen = Input::PointerPosition();
    const Camera* cam = _cam.Get();
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{screen.x, screen.y, 0};
}

// ---- Pick-up

void DragItemController::OnTouch() {
    const Camera* cam = _cam.Get();
    if (!cam) return;
    const Ray ray = cam->ScreenPointToRay(Input::PointerPosition());
    if (_checkTrayMode)
        PickTray(ray.origin.XY());
    else
        PickSkewer(ray.origin.XY());
}

void DragItemController::PickTray(Vec2 point) {
    const RaycastHit2D hit = Physics2D::Raycast(point, {0, 0}, RAY_LENGTH, _trayLayer);
    TrayController* tray = TrayOf(hit.collider);
    auto* stage = StageManager::Instance();
    // A tray with nothing to clear leaves the mode armed and the stock untouched.
    if (!tray || !stage || !tray->IsAnyItemOnTray() || !stage->ForceMergeTray(tray)) return;
    stage->DisableTutBooster4();
    _checkTrayMode = false;
    if (stage) stage->SpendBooster(4);
}

void DragItemController::PickSkewer(Vec2 point) {
    const RaycastHit2D hit = Physics2D::Raycast(point, {0, 0}, RAY_LENGTH, _skewerLayer);
    ItemController* item =
        hit.collider ? hit.collider->GetGameObject().GetComponentInParent<ItemController>()
                     : nullptr;
    if (!item || item->BlockDrag()) return;
    // Skewers that came forward under a closed advert lid stay hidden until it opens.
    if (const auto* tray = item->GetGameObject().GetComponentInParent<TrayController>();
        tray && tray->IsBlockAds())
        return;
    _dragItem = item;
    _isDrag = true;
    _positionTarget = _pickPosition = item->GetTransform().Position();
    _positionLastFrame = PointerWorld();
    item->SetBodyOrder(DRAG_ORDER);
    _pickTilt = Rng().Below(2) == 0 ? -PICK_TILT : PICK_TILT;
    _pickTime = Engine::Current().GetTime().TimeSinceStart();
    item->ScaleAndRotateTo(_pickTilt, PICK_SCALE);
    RestartHint();
    PlaySound(Configs::SOUND_INDEX::SKEWER_UP);
    GameSignal::Item::OnDragAnyItem.Raise();
    GameSignal::Item::OnDragItem.Raise(item);
    item->OnTouch();
}

// ---- Drag

void DragItemController::OnDrag() {
    ItemController* item = _dragItem.Get();
    if (!item || item->BlockDrag()) {
        EndDrag();
        return;
    }
    FollowPointer();
    const float t = Clamp01(_flowSpeed * Engine::Current().GetTime().DeltaTime());
    Transform& transform = item->GetTransform();
    const Vec3 position = transform.Position();
    transform.SetPosition(position + (_positionTarget - position) * t);
    Highlight(ReceivingTray(*item));
    RestartHint();
}

void DragItemController::FollowPointer() {
    const Vec3 pointer = PointerWorld();
    _positionTarget.x += pointer.x - _positionLastFrame.x;
    _positionTarget.y += pointer.y - _positionLastFrame.y;
    _positionLastFrame = pointer;
}

// ---- Release

void DragItemController::OnUp() {
    if (!_isDrag) {
        OnTap();
        return;
    }
    ItemController* item = _dragItem.Get();
    if (!item) {
        EndDrag();
        return;
    }
    // The drop goes where the finger sent the skewer, not where the smoothing has drawn it so
    // far: a quick flick lands on the tray it was let go over. The skewer flies on from where
    // it is drawn.
    FollowPointer();
    const bool tap = Engine::Current().GetTime().TimeSinceStart() - _pickTime < TAP_TIME &&
                     Vec2::Distance(_positionTarget.XY(), _pickPosition.XY()) < TAP_MOVE;
    TrayController* tray = NearestTray(_positionTarget.XY());
    const bool open = tray && !tray->IsBlockAds();
    if (!open || !tray->DropSkewer(item, _positionTarget)) {
        // A tray that is there and open but refuses the skewer is full: it shakes first.
        if (open) tray->Shake();
        SendBack(item, open ? TrayController::SHAKE_TIME : 0);
    }
    item->SetBodyOrder(REST_ORDER);
    if (tap)
        item->Hop(_pickTilt, PICK_SCALE);
    else
        item->ScaleAndRotateTo(0, 1);
    if (auto* stage = StageManager::Instance()) stage->SetStepCount(stage->StepCount() + 1);
    PlaySound(Configs::SOUND_INDEX::SKEWER_DOWN);
    GameSignal::Item::OnDropAnyItem.Raise();
    GameSignal::Item::OnDropItem.Raise(item);
    EndDrag();
}

TrayController* DragItemController::NearestTray(Vec2 position) {
    const int found =
        Physics2D::OverlapCircleNonAlloc(position, DROP_RADIUS, _trayOverlaps, _trayLayer);
    TrayController* nearest = nullptr;
    float nearestDistance = 0;
    for (int i = 0; i < found; ++i) {
        TrayController* tray = TrayOf(_trayOverlaps[i]);
        if (!tray) continue;
        const float distance = Vec2::Distance(tray->GetTransform().Position().XY(), position);
        if (!nearest || distance < nearestDistance) {
            nearest = tray;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The tray that would take the skewer if it were let go now: the drop's own choice, when it
// has a free slot for it.
TrayController* DragItemController::ReceivingTray(const ItemController& item) {
    TrayController* tray = NearestTray(_positionTarget.XY());
    if (!tray || tray->IsBlockAds() || !tray->GetNearestTrayPointEmpty(_positionTarget, &item))
        return nullptr;
    return tray;
}

void DragItemController::Highlight(TrayController* tray) {
    TrayController* lit = _highlighted.Get();
    if (lit == tray) return;
    if (lit) lit->SetHighlight(false);
    if (tray) tray->SetHighlight(true);
    _highlighted = tray;
}

void DragItemController::SendBack(ItemController* item, float delay) {
    Tween::DoLocalMove(item->GetTransform(), {0, 0, 0}, SEND_BACK_TIME).SetDelay(delay);
    item->DisableDrag(delay + SEND_BACK_TIME);
}

void DragItemController::CancelDrag() {
    if (ItemController* item = _dragItem.Get()) {
        SendBack(item, 0);
        item->SetBodyOrder(REST_ORDER);
        item->ScaleAndRotateTo(0, 1);
    }
    EndDrag();
}

void DragItemController::EndDrag() {
    Highlight(nullptr);
    _dragItem.Reset();
    _isDrag = false;
}

void DragItemController::OnTap() {
    const Camera* cam = _cam.Get();
    if (!cam) return;
    const Ray ray = cam->ScreenPointToRay(Input::PointerPosition());
    const RaycastHit2D hit = Physics2D::Raycast(ray.origin.XY(), {0, 0}, RAY_LENGTH, _trayLayer);
    TrayController* tray = TrayOf(hit.collider);
    if (!tray || !tray->IsBlockAds()) return;
    auto* mediation = HalvaneSDK::MediationManager::Instance();
    if (!mediation) return;
    Ref<TrayController> ref(tray);
    mediation->ShowRewarded([ref](bool watched) {
        if (watched && ref) ref->DisableLidAds();
    });
}
