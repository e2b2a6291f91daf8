/*
 * Spawns the levels of both shipped lists one after another and hands the kinds in each level's
 * item mix to KindLooks, which must return no complaint. The level name is printed with a failure.
 */
#include "levels/records/KindLooks.h"
#include "levels/records/StageContainerSO.h"
#include "stage_fixture.h"

namespace {

class ItemMixLooksTest : public StageTest {};

}  // namespace

// The pictures a play draws for a level's kinds never put two look-alikes on one board.
TEST_F(ItemMixLooksTest, EveryShippedLevelDrawsKindsThatLookApart) {
    const auto items = ItemDataSO::Load(EMBER_ASSET_DIR "/data/ItemDataSO.json");
    const auto container = StageContainerSO::Load(EMBER_ASSET_DIR "/data/StageContainerSO.json");
    ASSERT_TRUE(items && container);
    auto stages = container.Value().AllStages(false);
    // One play brings up the scene and its stage manager; the loop then spawns the levels into it.
    Play(stages.front());
    for (bool ta : {false, true}) {
        for (const auto& stage : container.Value().AllStages(ta)) {
            Stage().SpawnStageByData(&stage);
            std::vector<int> drawn;
            for (const auto& [id, kind] : Stage().ItemMix()) drawn.push_back(kind);
            EXPECT_EQ(KindLooks::Check(drawn, items.Value()), std::vector<std::string>{})
                << stage.Name();
        }
    }
}
