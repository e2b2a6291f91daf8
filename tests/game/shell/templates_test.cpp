#include <gtest/gtest.h>

#include "game/shell/GameLayers.h"
#include "platform/physics/Layers.h"
#include "platform/render/SortingLayers.h"
#include "popup_fixture.h"

using namespace engine;

namespace {

class TemplatesTest : public PopupTest {};

// Every registered template builds headless, and every component that needs parts has them.
TEST_F(TemplatesTest, EveryRegisteredTemplateBuildsWithItsPartsWired) {
    const std::vector<std::string> paths = Resources::TemplatePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Template* build = Resources::FindTemplate(path);
        ASSERT_NE(build, nullptr);
        GameObject* root = engine.Instantiate(*build, &canvasObject->GetTransform());
        ASSERT_NE(root, nullptr);
        Step();
        const auto wired = root->GetComponentsInChildren<WiredParts>(true);
        EXPECT_FALSE(wired.empty()) << "no component checks its parts";
        for (const WiredParts* component : wired) {
            for (const std::string& missing : component->MissingParts()) {
                ADD_FAILURE() << "unset part " << missing;
            }
        }
        if (path.starts_with("Popup/")) {
            EXPECT_NE(root->GetComponent<Popup>(), nullptr);
        }
        engine.Destroy(root);
        Step();
    }
}

// The names the game gives the engine stand at the numbers its templates use.
TEST(GameLayersTest, EachNameStandsAtItsNumber) {
    RegisterGameLayers();
    const std::pair<const char*, int> physics[] = {{"Default", PhysicsLayer::Default},
                                                   {"UI", PhysicsLayer::UI},
                                                   {"Tray", PhysicsLayer::Tray},
                                                   {"Skewer", PhysicsLayer::Skewer},
                                                   {"Booster", PhysicsLayer::Booster}};
    for (const auto& [name, layer] : physics) EXPECT_EQ(Layers::NameToLayer(name), layer) << name;
    const std::pair<const char*, int> sorting[] = {
        {"Default", SortLayer::Default}, {"Board", SortLayer::Board},
        {"Skewer", SortLayer::Skewer},   {"Drag", SortLayer::Drag},
        {"Effect", SortLayer::Effect},   {"UI", SortLayer::UI}};
    for (const auto& [name, layer] : sorting)
        EXPECT_EQ(SortingLayers::IndexOf(name), layer) << name;
}

}  // namespace
