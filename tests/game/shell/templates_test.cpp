/*
 * Holds the registered templates to what the game relies on: each one builds, its components have
 * their parts, and advert buttons are marked. The template tests build on the popup fixture's
 * canvas and destroy each root before the next, so that one does not disturb another. Two plain
 * tests cover the part list behind the wiring check and the numbers behind layer names.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/shell/GameLayers.h"
#include "game/shell/WiredParts.h"
#include "platform/physics/Layers.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/RectTransform.h"
#include "popup_fixture.h"

using namespace engine;

namespace {

class TemplatesTest : public PopupTest {};

// Every registered template builds headless, and every component that needs parts has them.
TEST_F(TemplatesTest, EveryRegisteredTemplateBuildsWithItsPartsWired) {
    const std::vector<std::string> paths = Resources::TemplatePaths();
    // An empty registry would otherwise pass, as the loop would check nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Template* build = Resources::FindTemplate(path);
        ASSERT_NE(build, nullptr);
        GameObject* root = engine.Instantiate(*build, &canvasObject->GetTransform());
        ASSERT_NE(root, nullptr);
        // Lets start-up code run before the parts are asked for.
        Step();
        const auto wired = root->GetComponentsInChildren<WiredParts>(true);
        // A template where no component reports on its parts fails as well, so a new one needs at
        // least one WiredParts component.
        EXPECT_FALSE(wired.empty()) << "no component checks its parts";
        for (const WiredParts* component : wired) {
            for (const std::string& missing : component->MissingParts()) {
                // Does not stop the test, so a single run names the unset parts of all templates.
                ADD_FAILURE() << "unset part " << missing;
            }
        }
        // The path prefix is a promise: the Popup component must be on the root itself, not on a
        // child.
        if (path.starts_with("Popup/")) {
            EXPECT_NE(root->GetComponent<Popup>(), nullptr);
        }
        engine.Destroy(root);
        Step();
    }
}

// One list of parts serves both the copy from the template and the check for what is unset;
// a part the template sets on the member itself is checked, in its place, but never copied over.
TEST(WiredPartsTest, OneListCopiesThePartsAndNamesTheUnsetOnes) {
    struct Holder {
        struct Parts {
            const int* label = nullptr;
            const int* button = nullptr;
        };
        const int* _set = nullptr;
        const int* _label = nullptr;
        std::array<const int*, 2> _row{};
        const int* _button = nullptr;
        // The order here is the order in which unset parts are reported.
        static auto PartList() {
            return std::tuple{MemberPart("_set", &Holder::_set),
                              WirePart("_label", &Parts::label, &Holder::_label),
                              MemberPart("_row", &Holder::_row),
                              WirePart("_button", &Parts::button, &Holder::_button)};
        }
    };
    const int label = 1;
    Holder holder;
    holder._set = &label;
    // Only the first slot is filled, to show that an array is checked slot by slot.
    holder._row[0] = &label;
    // The button is left null in Parts, so copying it leaves the member unset.
    CopyParts(holder, Holder::Parts{.label = &label}, Holder::PartList());
    EXPECT_EQ(holder._label, &label);
    EXPECT_EQ(holder._set, &label);
    std::vector<std::string> missing;
    RequireParts(missing, holder, Holder::PartList());
    // Of the four entries, _set and _label are filled and drop out; _row is named by its empty
    // slot, and _button follows in list order.
    EXPECT_EQ(missing, (std::vector<std::string>{"_row[1]", "_button"}));
}

// Every button that plays a rewarded advert says so before it is pressed; the others do not.
TEST_F(TemplatesTest, RewardedAdvertButtonsCarryTheAdvertMark) {
    struct Case {
        const char* path;
        const char* button;
        bool advert;
    };
    // Each advert button is paired with one from the same popup that must not be marked, so a mark
    // on everything would fail too.
    const Case cases[] = {
        {"Popup/Win", "Triple", true},
        {"Popup/Win", "Next", false},
        {"Popup/AddTime", "AddTimeAds", true},
        {"Popup/AddTime", "AddTimeGold", false},
        {"Popup/HeartRestore", "AddHeartAds", true},
        {"Popup/HeartRestore", "AddHeartGold", false},
        {"Popup/BoosterPurchase", "BuyByAds", true},
        {"Popup/BoosterPurchase", "BuyByGold", false},
        {"Popup/Chest", "Double", true},
        {"Popup/Chest", "Claim", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.button);
        GameObject* root =
            engine.Instantiate(*Resources::FindTemplate(c.path), &canvasObject->GetTransform());
        GameObject* button = nullptr;
        // The search does not stop at the first match: if two objects share the name, the last one
        // found is checked.
        for (RectTransform* t : root->GetComponentsInChildren<RectTransform>(true))
            if (t->GetGameObject().Name() == c.button) button = &t->GetGameObject();
        ASSERT_NE(button, nullptr);
        bool marked = false;
        // One mark anywhere under the button is enough, shown or hidden. No step has run, so it
        // cannot depend on a first frame.
        for (RectTransform* t : button->GetComponentsInChildren<RectTransform>(true))
            marked |= t->GetGameObject().Name() == "AdvertMark";
        EXPECT_EQ(marked, c.advert);
        engine.Destroy(root);
        Step();
    }
}

// The names the game gives the engine stand at the numbers its templates use.
TEST(GameLayersTest, EachNameStandsAtItsNumber) {
    // Must come first, since the lookups below go by the names it registers.
    RegisterGameLayers();
    const std::pair<const char*, int> physics[] = {{"Default", PhysicsLayer::Default},
                                                   {"UI", PhysicsLayer::UI},
                                                   {"Tray", PhysicsLayer::Tray},
                                                   {"Skewer", PhysicsLayer::Skewer},
                                                   {"Booster", PhysicsLayer::Booster}};
    for (const auto& [name, layer] : physics) EXPECT_EQ(Layers::NameToLayer(name), layer) << name;
    // Sorting layers are a separate table from physics layers, though "Default", "Skewer" and "UI"
    // occur in both; a number from one does not fit the other.
    const std::pair<const char*, int> sorting[] = {
        {"Default", SortLayer::Default}, {"Board", SortLayer::Board},
        {"Skewer", SortLayer::Skewer},   {"Drag", SortLayer::Drag},
        {"Effect", SortLayer::Effect},   {"UI", SortLayer::UI}};
    for (const auto& [name, layer] : sorting)
        EXPECT_EQ(SortingLayers::IndexOf(name), layer) << name;
}

}  // namespace
