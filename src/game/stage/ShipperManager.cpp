/*
 * Turns merges into customers: each merge adds to a counter, and once that reaches a set
 * percentage of the stage's skewers, a copy of the customer template arrives with a random order
 * and a time limit. The stage reset loads the level's record and zeroes the counter; orders are
 * then drawn from what StageManager reports as remaining. The waiting flag stops the counting from
 * a customer's arrival until ShipperComplete, a game over or the next stage reset clears it.
 */
#include "game/stage/ShipperManager.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/stage/ShipperController.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"

using namespace engine;

void ShipperManager::SetParts(Template shipperTemplate, GameObject* shipperParent) {
    _shipperTemplate = std::move(shipperTemplate);
    _shipperParent = Ref<GameObject>(shipperParent);
}

ShipperController* ShipperManager::CurrentShipper() const {
    return _currentShipper.Get();
}

void ShipperManager::Start() {
    EventManager::OnWinLose.Add({this, &ShipperManager::OnGameOver});
    EventManager::OnReset.Add({this, &ShipperManager::OnRestartLevel});
}

// Removes the same object and method pairs that Start added, so the static events keep no pointer
// to a destroyed manager.
void ShipperManager::OnDestroy() {
    Singleton<ShipperManager>::OnDestroy();
    EventManager::OnWinLose.Remove({this, &ShipperManager::OnGameOver});
    EventManager::OnReset.Remove({this, &ShipperManager::OnRestartLevel});
}

void ShipperManager::ActiveShipperProgress(const ShipperData& data) {
    _shipperData = data;
    _itemMergedAmount = 0;
}

void ShipperManager::ResetForStage(const ShipperData& data) {
    _currentShipper = {};
    _isShipperWaiting = false;
    ActiveShipperProgress(data);
}

// The division comes first, in single precision, and halves go to the even neighbour: 30
// skewers at 25 % need 8, not 7.
int ShipperManager::Threshold(int totalItemRaw, int percentMergedItem) {
    const float share = static_cast<float>(totalItemRaw) / 100.f;
    return static_cast<int>(std::nearbyint(share * static_cast<float>(percentMergedItem)));
}

// A merge counts as three skewers, so the counter can jump past the threshold: with a threshold of
// 8 it goes 3, 6, 9, and the third merge brings the customer.
void ShipperManager::OnMerge() {
    if (!_shipperData.Active || _isShipperWaiting) return;
    const StageManager* stage = StageManager::Instance();
    const int threshold =
        Threshold(stage ? stage->TotalItemRaw() : 0, _shipperData.PercentMergedItem);
    _itemMergedAmount += 3;
    if (_itemMergedAmount < threshold) return;
    ActiveShipper();
    // Cleared even when ActiveShipper brought no one, so the next try needs a full share of merges
    // again.
    _itemMergedAmount = 0;
}

void ShipperManager::ActiveShipper() {
    auto [kinds, seconds] = GetRandomSkewersAndTime();
    if (kinds.empty()) return;
    if (!_shipperTemplate || !_shipperParent) {
        LogError("no customer template to bring");
        return;
    }
    GameObject* copy =
        Engine::Current().Instantiate(_shipperTemplate, &_shipperParent->GetTransform());
    auto* shipper = copy->GetComponent<ShipperController>();
    if (!shipper) {
        LogError("the customer template has no ShipperController");
        Engine::Current().Destroy(copy);
        return;
    }
    // Set before Init, so anything Init sets off already finds this customer as the current one.
    _isShipperWaiting = true;
    _currentShipper = Ref<ShipperController>(shipper);
    shipper->Init(seconds, kinds);
}

// The count only decides whether a kind is in the pool, not its weight: a kind with 9 left is no
// likelier to be ordered than one with 3.
std::vector<int> ShipperManager::GetAvailableSkewers() const {
    std::vector<int> pool;
    if (const StageManager* stage = StageManager::Instance())
        for (const auto& [kind, count] : stage->RemainingSkewers())
            if (count > 0) pool.push_back(kind);
    return pool;
}

// The pointers lead into _shipperData, so they must be used before the record is replaced. An
// entry asking for 3 kinds is dropped when the pool holds 2.
std::vector<const ShipperDataDetail*> ShipperManager::GetTotalItemAndTime(size_t poolSize) const {
    std::vector<const ShipperDataDetail*> candidates;
    for (const ShipperDataDetail& detail : _shipperData.ShipperDataDetails)
        if (detail.ItemAmount <= static_cast<int>(poolSize)) candidates.push_back(&detail);
    return candidates;
}

std::vector<int> ShipperManager::GetFirstLayerSkewer() const {
    const StageManager* stage = StageManager::Instance();
    return stage ? stage->GetSkewerIdFirstLayer() : std::vector<int>{};
}

// An entry the board cannot fill (no skewer standing for a first-layer kind, too few hidden
// kinds for a deep one) is left out: the order is shorter, and with no entry no one comes.
std::pair<std::vector<int>, int> ShipperManager::GetRandomSkewersAndTime() const {
    std::vector<int> pool = GetAvailableSkewers();
    if (pool.empty()) return {{}, -1};
    const auto candidates = GetTotalItemAndTime(pool.size());
    if (candidates.empty()) return {{}, -1};
    const ShipperDataDetail& detail = *candidates[Rng().Below(static_cast<int>(candidates.size()))];
    std::vector<int> kinds;
    for (int i = 0; i < detail.ItemAmount; ++i) {
        if (detail.Layer == ItemShipperOption::FirstLayer) {
            const std::vector<int> standing = GetFirstLayerSkewer();
            if (standing.empty()) continue;
            // Nothing is removed after this draw, so a first-layer order can name the same kind
            // twice.
            kinds.push_back(standing[Rng().Below(static_cast<int>(standing.size()))]);
            continue;
        }
        // First-layer kinds leave the pool before a deep draw: {1, 2, 3, 4} with 2 and 4 in front
        // leaves 1 and 3. On later passes they are already gone and the erase finds nothing.
        if (detail.Layer == ItemShipperOption::DeepLayer)
            for (int kind : GetFirstLayerSkewer()) std::erase(pool, kind);
        if (pool.empty()) continue;
        const int k = Rng().Below(static_cast<int>(pool.size()));
        kinds.push_back(pool[k]);
        // Taken out so that a later draw cannot pick this entry again.
        pool.erase(pool.begin() + k);
    }
    // An order of no seconds would have no time to show; it gets one.
    return {kinds, std::max(detail.Second, 1)};
}

void ShipperManager::ShipperComplete() {
    _currentShipper = {};
    _isShipperWaiting = false;
}

void ShipperManager::StopCountDown() {
    if (ShipperController* shipper = _currentShipper.Get()) {
        shipper->ResetAliveTime();
        shipper->StopCountDown();
    }
}

void ShipperManager::ActiveShipperCountDown() {
    if (ShipperController* shipper = _currentShipper.Get()) shipper->ResumeCountDown();
}

// A win sends the customer off, while a loss only drops the manager's reference; either way merges
// count again afterwards.
void ShipperManager::OnGameOver(bool isWin) {
    if (ShipperController* shipper = _currentShipper.Get())
        if (isWin) shipper->MoveOut();
    ShipperComplete();
}

void ShipperManager::OnRestartLevel() {
    if (ShipperController* shipper = _currentShipper.Get()) shipper->MoveOut();
    _currentShipper = {};
}
