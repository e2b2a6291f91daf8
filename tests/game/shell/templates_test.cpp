#include <gtest/gtest.h>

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

}  // namespace
