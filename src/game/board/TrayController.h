#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "levels/records/TrayData.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenHandle.h"

class ItemController;
class ItemDataSO;

// Level item id to skewer kind for one play of a level.
using ItemMixSet = std::map<int, int>;

// One tray of the board: shows one row of its level data in its slots, the next row on the
// dish behind it, and brings rows forward as its slots empty. May start under a skewer lock or
// an advert lid. Takes dropped skewers and merges three of a kind.
class TrayController : public engine::Component {
  public:
    // What the tray template wires up.
    struct Parts {
        engine::Template skewerTemplate;
        const ItemDataSO* itemDataSo = nullptr;
        std::vector<engine::GameObject*> skewerTrayPoints;
        std::vector<engine::GameObject*> skewerDishPoints;
        engine::GameObject* lid = nullptr;
        engine::GameObject* lidAds = nullptr;
        engine::SpriteRenderer* skewerBlockIcon = nullptr;
        engine::Collider2D* col = nullptr;
        engine::GameObject* dishPoint = nullptr;
        engine::Template dishTemplate;
        engine::GameObject* highlight = nullptr;
        engine::ParticleEmitter* mergeEffect = nullptr;
    };
    void SetParts(Parts parts);

    void Init(const TrayData& data, std::shared_ptr<const ItemMixSet> itemMixSet);

    // Rows.
    void NextRow();
    bool IsFullEmptyItem() const;
    void OnDropAnyItem();
    // Skewer lock: opens on the first merge of its kind.
    void OnDropItem(int skewerId);
    void DisableLidAds();

    // Drop and merge.
    // Takes the skewer into the free slot nearest to `aim`, where the player sent it; the
    // skewer flies there from where it is drawn.
    bool DropSkewer(ItemController* skewer, engine::Vec3 aim);
    engine::GameObject* GetNearestTrayPointEmpty(engine::Vec3 position,
                                                 const ItemController* item) const;
    bool IsMergeAvailable() const;
    void Merge();
    // Between a merge's start and the flight of its skewers: they belong to that merge.
    bool IsMergePending() const { return _mergePending; }

    // Feedback while the player drags.
    static constexpr float SHAKE_TIME = 0.3f;
    // Lit while a dragged skewer would land here.
    void SetHighlight(bool on);
    bool IsHighlighted() const;
    // A quick side-to-side "no" for a drop on a full tray.
    void Shake();

    // Queries.
    std::vector<ItemController*> GetItemOnTray(bool getNull) const;
    // The skewers standing on the tray, appended to a caller's list: no allocation of its own.
    void AppendItemsOnTray(std::vector<ItemController*>& out) const;
    std::vector<ItemController*> GetItemOnDish() const;
    bool IsAnySkewerOnDish() const;
    bool IsAnyItemOnTray() const;
    ItemController* GetFirstItemOnTray() const;
    std::vector<std::pair<int, int>> GetRowAndIndexSimilarItems(const ItemController* item,
                                                                const TrayController* tray) const;
    ItemController* GetItemForceMerge(int row, int index);

    // Properties.
    std::vector<engine::GameObject*> SkewerTrayPoints() const;
    bool IsBlockAds() const { return _isAds; }
    int CurrentRow() const { return _currentRow; }
    int CurrentTotalDish() const { return static_cast<int>(_dishes.size()); }
    const TrayData& Data() const { return _data; }
    int BlockSkewerId() const { return _blockSkewerId; }
    engine::Collider2D* Col() const { return _col.Get(); }

    void Start() override;
    void OnDestroy() override;

  private:
    bool IsRow(int row) const;
    int Kind(int id) const;
    const SkewerData* Entry(int row, int index) const;
    static ItemController* ItemAt(const engine::Ref<engine::GameObject>& point);
    ItemController* CreateSkewer(int id, engine::Transform* parent, engine::Vec3 position);
    void BuildDishStack(int addition);
    void RemoveTopDish();
    void SyncTray();
    void MovePreviewForward();
    void CreateCurrentRow();
    void SyncDish();
    void Lock();
    static void LiftLid(engine::GameObject* lid);
    void FinishMerge(std::vector<engine::Ref<ItemController>> skewers, int kind);

    engine::Template _skewerTemplate;
    const ItemDataSO* _itemDataSo = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _skewerTrayPoints;
    std::vector<engine::Ref<engine::GameObject>> _skewerDishPoints;
    engine::Ref<engine::GameObject> _lid;
    engine::Ref<engine::GameObject> _lidAds;
    engine::Ref<engine::SpriteRenderer> _skewerBlockIcon;
    engine::Ref<engine::Collider2D> _col;
    engine::Ref<engine::GameObject> _dishPoint;
    engine::Template _dishTemplate;
    engine::Ref<engine::GameObject> _highlight;
    engine::Ref<engine::ParticleEmitter> _mergeEffect;
    engine::TweenHandle _shake;
    engine::Vec3 _restPosition{};

    TrayData _data;
    std::shared_ptr<const ItemMixSet> _itemMixSet;
    int _currentRow = 0;
    int _blockSkewerId = -1;
    bool _isAds = false;
    bool _listensForLock = false;
    bool _mergePending = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> _dishes;
};
