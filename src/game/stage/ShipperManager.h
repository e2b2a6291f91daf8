#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "levels/records/ShipperData.h"
#include "platform/Engine.h"

class ShipperController;

// Brings customers during a level: after a set share of the level's skewers has merged, one
// arrives and orders a few kinds against a countdown. Only one counts as waiting at a time;
// while it waits, merges do not count toward the next.
class ShipperManager : public Singleton<ShipperManager> {
  public:
    void SetParts(engine::Template shipperTemplate, engine::GameObject* shipperParent);

    void ActiveShipperProgress(const ShipperData& data);
    void DisableShipperProgress() {}
    // The stage manager's reset at each spawn: no customer counted, the level's record, the
    // merge counter at 0.
    void ResetForStage(const ShipperData& data);
    void OnMerge();
    void ShipperComplete();
    void StopCountDown();
    void ActiveShipperCountDown();

    // Merges needed before the next customer, in skewers.
    static int Threshold(int totalItemRaw, int percentMergedItem);

    ShipperController* CurrentShipper() const;
    bool IsShipperWaiting() const { return _isShipperWaiting; }
    int ItemMergedAmount() const { return _itemMergedAmount; }
    const ShipperData& Data() const { return _shipperData; }

    void Start() override;
    void OnDestroy() override;

  private:
    void OnGameOver(bool isWin);
    void OnRestartLevel();
    void ActiveShipper();
    std::pair<std::vector<int>, int> GetRandomSkewersAndTime() const;
    std::vector<int> GetAvailableSkewers() const;
    std::vector<const ShipperDataDetail*> GetTotalItemAndTime(size_t poolSize) const;
    std::vector<int> GetFirstLayerSkewer() const;

    engine::Template _shipperTemplate;
    engine::Ref<engine::GameObject> _shipperParent;
    engine::Ref<ShipperController> _currentShipper;
    bool _isShipperWaiting = false;
    ShipperData _shipperData;
    int _itemMergedAmount = 0;
};
