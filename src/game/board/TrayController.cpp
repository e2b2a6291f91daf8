/*
 * Serves a tray's rows one at a time and merges the skewers when every slot holds the same kind.
 * The current row stands in the tray slots, the next one lies as small previews on the dish
 * points, and deeper rows are only data until they come up. A drop that completes a set starts a
 * merge, which after a short wait sends the skewers off, brings up the next row and announces the
 * kind to the stage and to locked trays. What a slot holds is read from the scene tree, so
 * reparenting a skewer is what moves it and the tweens only animate.
 */
#include "game/board/TrayController.h"

#include <algorithm>
#include <limits>

#include "core/AppMainThread.h"
#include "core/Configs.h"
#include "core/EventManager.h"
#include "core/GameSignal.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/shell/SFXManager.h"
#include "game/shell/Vibration.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

constexpr float MOVE_TIME = 0.5f;
constexpr float MOVE_STEP = 0.1f;
constexpr float DROP_TIME = 0.25f;
constexpr float MERGE_WAIT = 0.25f;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float FADE_TIME = 0.5f;
constexpr float PREVIEW_SCALE = 0.5f;
constexpr float PREVIEW_ROTATION = -45;
constexpr float MERGE_ROTATION = -45;
constexpr Vec3 SHAKE_PUNCH{0.07f, 0, 0};
constexpr int SHAKE_SWINGS = 8;

// The colour is read afresh at each step, so only alpha is changed. The tween is tied to the
// sprite.
TweenHandle FadeTo(SpriteRenderer* sprite, float alpha, float duration) {
    return Tween::To<float>(
        sprite, [sprite] { return sprite->GetColor().a; },
        [sprite](float a) { sprite->SetColor(sprite->GetColor().WithAlpha(a)); }, alpha, duration);
}

}  // namespace

void TrayController::SetParts(Parts parts) {
    _skewerTemplate = std::move(parts.skewerTemplate);
    _itemDataSo = parts.itemDataSo;
    _skewerTrayPoints.assign(parts.skewerTrayPoints.begin(), parts.skewerTrayPoints.end());
    _skewerDishPoints.assign(parts.skewerDishPoints.begin(), parts.skewerDishPoints.end());
    _lid = parts.lid;
    _lidAds = parts.lidAds;
    _skewerBlockIcon = parts.skewerBlockIcon;
    _col = parts.col;
    _dishPoint = parts.dishPoint;
    _dishTemplate = std::move(parts.dishTemplate);
    _highlight = parts.highlight;
    _mergeEffect = parts.mergeEffect;
}

// ---- Setup

void TrayController::Init(const TrayData& data, std::shared_ptr<const ItemMixSet> itemMixSet) {
    // Stored first, because Kind needs the mix for the block id and for the counting below.
    _itemMixSet = std::move(itemMixSet);
    _data = data;
    _isAds = data.IsAds;
    // Turned into a kind because it is later compared with the kind a merge announces, not with a
    // raw id.
    _blockSkewerId = data.BlockSkewerId < 0 ? -1 : Kind(data.BlockSkewerId);
    _dishes.clear();

    // All rows are counted now, even those under a lid, so the stage cannot be won while a locked
    // tray still holds skewers.
    if (auto* stage = StageManager::Instance()) {
        for (const auto& row : _data.RowSkewerDatas)
            for (const auto& entry : row.SkewerDatas) {
                if (entry.ID < 0) continue;
                stage->SetTotalItem(stage->TotalItem() + 1);
                stage->SetTotalItemRaw(stage->TotalItemRaw() + 1);
                stage->AddRemainingSkewer(Kind(entry.ID));
            }
    }

    // An advert-lid tray stops here: its skewers are counted, but no dish, slot skewer or preview
    // is made.
    if (_isAds) {
        if (auto* lid = _lidAds.Get()) lid->SetActive(true);
        return;
    }
    if (_blockSkewerId < 0) {
        // The stack comes first because SyncDish lifts the previews by its height. SyncTray must
        // come before SyncDish, or it would find the fresh previews and move them into the slots.
        BuildDishStack(0);
        SyncTray();
        SyncDish();
        return;
    }
    // One dish more than on an open tray, because the first row waits on the dishes too and not in
    // the slots.
    BuildDishStack(1);
    Lock();
    SyncDish();
    EventManager::OnMerge.Add({this, &TrayController::OnDropItem});
    _listensForLock = true;
}

// Row -1 makes row 0 the next one, so SyncDish previews it and the first NextRow brings it into
// the slots. The disabled collider is also the mark of a locked tray that IsFullEmptyItem and
// OnDropItem test.
void TrayController::Lock() {
    _currentRow = -1;
    if (auto* lid = _lid.Get()) lid->SetActive(true);
    if (auto* col = _col.Get()) col->SetEnabled(false);
    if (auto* icon = _skewerBlockIcon.Get())
        icon->SetSprite(ItemSprite(_itemDataSo, _blockSkewerId));
}

// One dish for each filled row that is not in the slots. Three filled rows give 3 + 0 - 1 = 2
// dishes on an open tray and 3 + 1 - 1 = 3 on a locked one. With no filled row the count is not
// positive and the loop makes none.
void TrayController::BuildDishStack(int addition) {
    const auto rows = std::count_if(_data.RowSkewerDatas.begin(), _data.RowSkewerDatas.end(),
                                    [](const RowSkewerData& row) { return row.HasAnySkewer(); });
    const int count = static_cast<int>(rows) + addition - 1;
    auto* base = _dishPoint.Get();
    if (!_dishTemplate || !base) return;
    for (int k = 0; k < count; ++k) {
        GameObject* dish = Engine::Current().Instantiate(_dishTemplate, &GetTransform());
        dish->GetTransform().SetPosition(base->GetTransform().Position() +
                                         Configs::DISH_OFFSET_POINT * static_cast<float>(k));
        auto* sprite = dish->GetComponent<SpriteRenderer>();
        if (sprite) sprite->SetSortingOrder(k);
        _dishes.emplace_back(sprite);
    }
}

void TrayController::Start() {
    GameSignal::Item::OnDropAnyItem.Add({this, &TrayController::OnDropAnyItem});
}

void TrayController::OnDestroy() {
    GameSignal::Item::OnDropAnyItem.Remove({this, &TrayController::OnDropAnyItem});
    // Only a tray that is still locked listens here; OnDropItem has already removed the handler of
    // an opened one.
    if (_listensForLock) EventManager::OnMerge.Remove({this, &TrayController::OnDropItem});
    _listensForLock = false;
    Tweens::Kill(this);
}

// ---- Helpers

bool TrayController::IsRow(int row) const {
    return row >= 0 && row < static_cast<int>(_data.RowSkewerDatas.size());
}

// An id outside the mix is logged and serves as its own kind, so the skewer still appears.
int TrayController::Kind(int id) const {
    if (_itemMixSet) {
        auto it = _itemMixSet->find(id);
        if (it != _itemMixSet->end()) return it->second;
    }
    LogWarning("item id {} is not in the level's item set", id);
    return id;
}

// Rows may be shorter than the tray has slots. Callers treat a null entry like one with a negative
// ID: an empty place.
const SkewerData* TrayController::Entry(int row, int index) const {
    if (!IsRow(row)) return nullptr;
    const auto& entries = _data.RowSkewerDatas[row].SkewerDatas;
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return &entries[index];
}

// The first child with an ItemController counts as the slot's skewer. Since nothing is cached, a
// changed parent shows at once, even while the skewer is still moving.
ItemController* TrayController::ItemAt(const Ref<GameObject>& point) {
    const GameObject* object = point.Get();
    if (!object) return nullptr;
    for (Transform* child : object->GetTransform().Children())
        if (auto* item = child->Owner().GetComponent<ItemController>()) return item;
    return nullptr;
}

// The position is in world space, and parent may be null for a skewer that belongs to no slot. The
// skewer starts out revealed; SyncDish sets the secret afterwards where the row asks for it.
ItemController* TrayController::CreateSkewer(int id, Transform* parent, Vec3 position) {
    if (!_skewerTemplate) return nullptr;
    GameObject* object = Engine::Current().Instantiate(_skewerTemplate, parent);
    auto* item = object->GetComponent<ItemController>();
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(0);
    if (!item) return nullptr;
    const int kind = Kind(id);
    item->SetID(kind);
    item->SetPicture(ItemSprite(_itemDataSo, kind));
    item->RemoveSecret();
    return item;
}

// ---- Rows

void TrayController::SyncDish() {
    const int next = _currentRow + 1;
    if (!IsRow(next)) return;
    // The previews lie on top of the stack: with two dishes left they are raised by twice the
    // offset.
    const Vec3 lift = Configs::DISH_OFFSET_POINT * static_cast<float>(_dishes.size());
    int k = 0;
    for (size_t j = 0; j < _skewerDishPoints.size(); ++j) {
        const SkewerData* entry = Entry(next, static_cast<int>(j));
        GameObject* point = _skewerDishPoints[j].Get();
        if (!entry || entry->ID < 0 || !point) continue;
        Transform& parent = point->GetTransform();
        ItemController* item = CreateSkewer(entry->ID, &parent, parent.Position() + lift);
        if (!item) continue;
        item->ActiveSecret(entry->IsSecret);
        // A preview only shows what comes next, so it cannot be dragged.
        item->SetBlockDrag(true);
        // k counts the skewers really made, so they settle after 0.5, 0.6 and 0.7 s whatever
        // places are empty.
        const float d = MOVE_TIME + MOVE_STEP * static_cast<float>(k++);
        Transform& t = item->GetTransform();
        t.SetLocalScale({0, 0, 0});
        Tween::DoScale(t, PREVIEW_SCALE, d).SetEase(Ease::OutBack);
        Tween::DoRotate(t, PREVIEW_ROTATION, d).SetEase(Ease::OutBack);
    }
}

// Expects _currentRow to be the row wanted in the slots. If its previews exist they move up;
// otherwise the row is built from data. Where a forced merge took every preview, the ids are
// cleared too, so building makes nothing.
void TrayController::SyncTray() {
    if (IsAnySkewerOnDish())
        MovePreviewForward();
    else
        CreateCurrentRow();
}

void TrayController::MovePreviewForward() {
    int k = 0;
    // Preview i goes to slot i; the shorter of the two lists sets the limit.
    for (size_t i = 0; i < _skewerDishPoints.size() && i < _skewerTrayPoints.size(); ++i) {
        ItemController* item = ItemAt(_skewerDishPoints[i]);
        GameObject* slot = _skewerTrayPoints[i].Get();
        if (!item || !slot) continue;
        const float d = MOVE_TIME + MOVE_STEP * static_cast<float>(k++);
        Transform& t = item->GetTransform();
        // Reparented before the tween, so the skewer counts as standing in the slot at once and
        // the local move ends exactly on it.
        t.SetParent(&slot->GetTransform());
        Tween::DoScale(t, 1, d).SetEase(Ease::OutBack);
        Tween::DoRotate(t, 0, d).SetEase(Ease::OutBack);
        Ref<ItemController> ref(item);
        Tween::DoLocalMove(t, {0, 0, 0}, d).SetEase(Ease::OutBack).OnComplete([ref] {
            if (ref) ref->PlaySmoke();
        });
        // Dragging is held off for as long as the skewer is on its way.
        item->DisableDrag(d);
        item->RemoveSecret();
    }
}

void TrayController::CreateCurrentRow() {
    int k = 0;
    for (size_t i = 0; i < _skewerTrayPoints.size(); ++i) {
        const SkewerData* entry = Entry(_currentRow, static_cast<int>(i));
        GameObject* slot = _skewerTrayPoints[i].Get();
        if (!entry || entry->ID < 0 || !slot) continue;
        Transform& parent = slot->GetTransform();
        ItemController* item = CreateSkewer(entry->ID, &parent, parent.Position());
        if (!item) continue;
        item->SetBlockDrag(false);
        const float d = MOVE_TIME + MOVE_STEP * static_cast<float>(k++);
        Transform& t = item->GetTransform();
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({0, 0, 0});
        Tween::DoScale(t, 1, d).SetEase(Ease::OutBack);
    }
}

void TrayController::RemoveTopDish() {
    if (_dishes.empty()) return;
    Ref<SpriteRenderer> dish = _dishes.back();
    // Taken off the list before the fade, so the lift in SyncDish already uses the lower stack.
    _dishes.pop_back();
    if (auto* sprite = dish.Get())
        FadeTo(sprite, 0, FADE_TIME).OnComplete([dish] {
            if (dish) Engine::Current().Destroy(&dish->GetGameObject());
        });
}

// Goes on past rows that leave the slots empty: with row 1 empty and row 2 filled, a call at row 0
// ends at row 2. After the last row it returns without a change. SyncTray must empty the dish
// points before SyncDish fills them again.
void TrayController::NextRow() {
    do {
        if (!IsRow(_currentRow + 1)) return;
        ++_currentRow;
        RemoveTopDish();
        SyncTray();
        SyncDish();
    } while (IsFullEmptyItem());
}

// A locked tray, or one without a collider, never counts as empty; otherwise any drop would pull
// rows out from under the lid.
bool TrayController::IsFullEmptyItem() const {
    const auto* col = _col.Get();
    if (!col || !col->Enabled()) return false;
    return std::none_of(_skewerTrayPoints.begin(), _skewerTrayPoints.end(),
                        [](const Ref<GameObject>& point) { return ItemAt(point) != nullptr; });
}

// Listens to drops on all trays, because a skewer dragged from here to another tray may have been
// the last one. Skewers waiting to merge still stand in their slots, so the row is not moved on
// too early.
void TrayController::OnDropAnyItem() {
    if (IsFullEmptyItem()) NextRow();
}

// ---- Locks

void TrayController::OnDropItem(int skewerId) {
    // Runs for every announced merge, not for a drop. An enabled collider means the tray is open
    // already, and only the kind of the block opens it.
    auto* col = _col.Get();
    if ((col && col->Enabled()) || skewerId != _blockSkewerId) return;
    _blockSkewerId = -1;
    // Enabled before NextRow, because IsFullEmptyItem answers false on a disabled collider and
    // empty rows would not be skipped.
    if (col) col->SetEnabled(true);
    LiftLid(_lid.Get());
    NextRow();
    EventManager::OnMerge.Remove({this, &TrayController::OnDropItem});
    _listensForLock = false;
}

void TrayController::DisableLidAds() {
    if (!_isAds) return;
    LiftLid(_lidAds.Get());
    _isAds = false;
}

// The lid fades while it rises by one unit, then is switched off, not destroyed.
void TrayController::LiftLid(GameObject* lid) {
    if (!lid) return;
    for (SpriteRenderer* sprite : lid->GetComponentsInChildren<SpriteRenderer>())
        FadeTo(sprite, 0, FADE_TIME);
    Transform& t = lid->GetTransform();
    Ref<GameObject> ref(lid);
    Tween::DoMoveY(t, t.Position().y + 1, FADE_TIME).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

// ---- Drop and merge

bool TrayController::DropSkewer(ItemController* skewer, Vec3 aim) {
    if (!skewer) return false;
    GameObject* slot = GetNearestTrayPointEmpty(aim, skewer);
    if (!slot) return false;
    Transform& t = skewer->GetTransform();
    // Reparented before the merge test, which reads the slots and has to find this skewer there.
    t.SetParent(&slot->GetTransform());
    Tween::DoScale(t, 1, DROP_TIME).SetEase(Ease::OutBack);
    Tween::DoRotate(t, 0, DROP_TIME).SetEase(Ease::OutBack);
    Tween::DoLocalMove(t, {0, 0, 0}, DROP_TIME).SetEase(Ease::OutBack);
    if (IsMergeAvailable())
        Merge();
    else
        skewer->DisableDrag(DROP_TIME);
    return true;
}

// The dragged skewer's own slot counts as free, so it can drop back where it came from. There is
// no limit on distance, and on a tie the earlier slot wins.
GameObject* TrayController::GetNearestTrayPointEmpty(Vec3 position,
                                                     const ItemController* item) const {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : _skewerTrayPoints) {
        GameObject* slot = ref.Get();
        if (!slot) continue;
        const ItemController* held = ItemAt(ref);
        if (held && held != item) continue;
        const float distance = Vec3::Distance(slot->GetTransform().Position(), position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = slot;
        }
    }
    return best;
}

bool TrayController::IsMergeAvailable() const {
    // Asks for nulls as well, so one empty slot prevents the merge and a tray with fewer than
    // three slots never merges.
    const auto items = GetItemOnTray(true);
    if (items.size() < 3) return false;
    // The first item tested is the front itself, so a null front ends the test before its ID is
    // read.
    return std::all_of(items.begin(), items.end(), [&](const ItemController* item) {
        return item && item->ID() == items.front()->ID();
    });
}

// The skewers stay in their slots, blocked, for 0.25 s. The stage is told at once, so that Lose
// can see a board that is complete but not yet announced.
void TrayController::Merge() {
    std::vector<Ref<ItemController>> skewers;
    for (ItemController* item : GetItemOnTray(true)) {
        if (!item) continue;
        item->SetBlockDrag(true);
        // Held as checked references, because a skewer may be destroyed during the wait.
        skewers.emplace_back(item);
    }
    if (skewers.empty()) return;
    _mergePending = true;
    if (auto* stage = StageManager::Instance())
        stage->OnMergeStarted(static_cast<int>(skewers.size()));
    // Read now, while the skewers surely exist, so the merge can be announced whatever happens to
    // them.
    const int kind = skewers.front()->ID();
    AppMainThread::Instance()->AddDelayAction(MERGE_WAIT, this,
                                              [this, skewers = std::move(skewers), kind]() mutable {
                                                  FinishMerge(std::move(skewers), kind);
                                              });
}

void TrayController::FinishMerge(std::vector<Ref<ItemController>> skewers, int kind) {
    _mergePending = false;
    auto* stage = StageManager::Instance();
    Ref<GameObject> dish;
    Vec3 mergePoint{};
    if (stage) {
        if (Transform* dishTransform = stage->AddDishMerge()) dish = &dishTransform->Owner();
        mergePoint = stage->MergePoint();
    }
    // Each skewer needs a place on the dish, so the shorter of the two lists sets the limit.
    for (size_t a = 0; a < skewers.size() && a < Configs::MERGE_POINTS.size(); ++a) {
        ItemController* item = skewers[a].Get();
        if (!item) continue;
        // The flight takes over from whatever the skewer was still playing.
        item->SetIsMerged(true);
        Tweens::Kill(&item->GetGameObject());
        Transform& t = item->GetTransform();
        // Leaving the slot here is what lets NextRow below fill it again.
        t.SetParent(nullptr);
        Tween::DoRotate(t, MERGE_ROTATION, FLIGHT_TIME);
        Ref<GameObject> skewer(&item->GetGameObject());
        // The flight lasts 0.5 s and the dish turns back at 0.85 s, so a landed skewer is parented
        // to the dish in time to leave with it.
        Tween::DoMove(t, mergePoint + Configs::MERGE_POINTS[a], FLIGHT_TIME)
            .SetEase(Ease::OutSine)
            .OnComplete([skewer, dish] {
                if (skewer && dish) skewer->GetTransform().SetParent(&dish->GetTransform());
            });
        item->SetBodyOrder(static_cast<int>(a) + 1);
    }
    if (auto* sparkle = _mergeEffect.Get()) sparkle->Play();
    if (auto* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::MERGE, 1);
    // Before the events, so that their listeners find the next row in place. The MERGE event can
    // win the stage.
    NextRow();
    Utils::Vibrate(100);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::MERGE, kind);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::MERGE_ANY_ITEM);
}

// ---- Drag feedback

void TrayController::SetHighlight(bool on) {
    if (auto* glow = _highlight.Get()) glow->SetActive(on);
}

bool TrayController::IsHighlighted() const {
    const auto* glow = _highlight.Get();
    return glow && glow->ActiveSelf();
}

void TrayController::Shake() {
    Transform& t = GetTransform();
    // A shake on top of a shake starts from where the tray rests, so it never drifts.
    if (_shake.IsActive())
        _shake.Kill();
    else
        _restPosition = t.LocalPosition();
    // A killed shake leaves the tray in mid-swing, so it is put back before the new one starts.
    t.SetLocalPosition(_restPosition);
    _shake = Tween::DoPunchPosition(t, SHAKE_PUNCH, SHAKE_TIME, SHAKE_SWINGS, 1);
}

// ---- Queries

std::vector<ItemController*> TrayController::GetItemOnTray(bool getNull) const {
    std::vector<ItemController*> items;
    for (const auto& point : _skewerTrayPoints) {
        ItemController* item = ItemAt(point);
        if (item || getNull) items.push_back(item);
    }
    return items;
}

// Adds to the caller's list without clearing it, so one list can gather several trays.
void TrayController::AppendItemsOnTray(std::vector<ItemController*>& out) const {
    for (const auto& point : _skewerTrayPoints)
        if (ItemController* item = ItemAt(point)) out.push_back(item);
}

// Empty points are kept as null, so an index is a dish point number.
std::vector<ItemController*> TrayController::GetItemOnDish() const {
    std::vector<ItemController*> items;
    for (const auto& point : _skewerDishPoints) items.push_back(ItemAt(point));
    return items;
}

bool TrayController::IsAnySkewerOnDish() const {
    return std::any_of(_skewerDishPoints.begin(), _skewerDishPoints.end(),
                       [](const Ref<GameObject>& point) { return ItemAt(point) != nullptr; });
}

bool TrayController::IsAnyItemOnTray() const {
    return std::any_of(_skewerTrayPoints.begin(), _skewerTrayPoints.end(),
                       [](const Ref<GameObject>& point) { return ItemAt(point) != nullptr; });
}

ItemController* TrayController::GetFirstItemOnTray() const {
    for (const auto& point : _skewerTrayPoints)
        if (ItemController* item = ItemAt(point)) return item;
    return nullptr;
}

std::vector<GameObject*> TrayController::SkewerTrayPoints() const {
    std::vector<GameObject*> points;
    for (const auto& point : _skewerTrayPoints) points.push_back(point.Get());
    return points;
}

// Lists the places of a kind, front row first and then deeper rows in order. On an open tray at
// row 1 the slots are reported as row 1 and the data is read from row 2, previews included. On a
// locked tray the front is the preview of row 0, reported as row -1, so the data starts at row 1
// to avoid listing row 0 twice.
std::vector<std::pair<int, int>> TrayController::GetRowAndIndexSimilarItems(
    const ItemController* item, const TrayController* tray) const {
    std::vector<std::pair<int, int>> places;
    if (!item) return places;
    const int kind = item->ID();
    const bool locked = _currentRow < 0;
    const auto& front = locked ? _skewerDishPoints : _skewerTrayPoints;
    for (size_t i = 0; i < front.size(); ++i) {
        const ItemController* held = ItemAt(front[i]);
        if (!held || held->ID() != kind) continue;
        // The skewer that asks is no partner for itself.
        if (!locked && held == item && tray == this) continue;
        places.emplace_back(_currentRow, static_cast<int>(i));
    }
    const int rows = static_cast<int>(_data.RowSkewerDatas.size());
    for (int row = locked ? 1 : _currentRow + 1; row < rows; ++row) {
        const auto& entries = _data.RowSkewerDatas[row].SkewerDatas;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].ID >= 0 && Kind(entries[i].ID) == kind)
                places.emplace_back(row, static_cast<int>(i));
    }
    return places;
}

// Takes a place as GetRowAndIndexSimilarItems reports it and hands over the skewer there: from a
// slot for the current row, from a dish point for a preview, or newly made for a deeper row. A
// skewer found on the tray is still a child of its slot or dish point when it is returned.
ItemController* TrayController::GetItemForceMerge(int row, int index) {
    ItemController* item = nullptr;
    // On a locked tray _currentRow is -1, so both -1 and 0 mean the previewed row.
    const bool preview = (row == _currentRow && row < 0) || row == _currentRow + 1;
    if (row == _currentRow && row >= 0) {
        if (index >= 0 && index < static_cast<int>(_skewerTrayPoints.size()))
            item = ItemAt(_skewerTrayPoints[index]);
    } else if (preview && index >= 0 && index < static_cast<int>(_skewerDishPoints.size())) {
        item = ItemAt(_skewerDishPoints[index]);
    }
    // From here the row indexes the data, where the locked tray's front row is row 0.
    if (row < 0) row = 0;
    const SkewerData* entry = Entry(row, index);
    // A deeper row has no skewer object yet; neither has the preview of an advert-lid tray.
    if (!item && entry && entry->ID >= 0 && index < static_cast<int>(_skewerDishPoints.size())) {
        GameObject* point = _skewerDishPoints[index].Get();
        const Vec3 at = point ? point->GetTransform().Position() : GetTransform().Position();
        item = CreateSkewer(entry->ID, nullptr, at);
    }
    // Clears the place in the data, so the row does not produce the same skewer again when it
    // comes up.
    if (entry) _data.RowSkewerDatas[row].SkewerDatas[index].ID = -1;
    if (item) item->RemoveSecret();
    return item;
}
