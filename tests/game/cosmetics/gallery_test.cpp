/*
 * Exercises the picture book, its camera, its turning sheet and the collected-kinds grid against
 * recorded drawing and audio. Book tests open the view through the fixture, let enough time pass
 * for both visible pages to get a texture, and then flip by call, swipe or key while reading the
 * current page and the data bound to the two page objects. That wait matters, because flips are
 * refused until both textures exist and again while a sheet is turning. The camera and sheet tests
 * need no popup and check plain geometry, and the grid test runs on the base popup fixture without
 * the counting sound manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../shell/popup_fixture.h"
#include "game/board/ItemController.h"
#include "game/cosmetics/BookCamera.h"
#include "game/cosmetics/BookMeshes.h"
#include "game/cosmetics/GalleryData.h"
#include "game/cosmetics/GalleryElement.h"
#include "game/cosmetics/GalleryPage.h"
#include "game/cosmetics/GalleryPopup.h"
#include "game/cosmetics/GalleryView.h"
#include "game/shell/SFXManager.h"
#include "game/shell/popup/BackKey.h"
#include "game/shell/widgets/GameButton.h"
#include "levels/records/ItemDataSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// The book as the game opens it, with a sound manager whose plays are counted.
class GalleryTest : public PopupTest {
  protected:
    GalleryTest() {
        auto device = std::make_unique<NullAudioDevice>();
        // The raw pointer has to be taken before the move: the audio system owns the device
        // afterwards, and Clicks still reads its recorded calls.
        audio = device.get();
        engine.GetOrAddSystem<AudioSystem>().SetDevice(std::move(device));
        StereoBuffer silence;
        silence.Resize(1000);
        // The clip is found again by its name in the recorded calls, so silent samples are enough.
        // The fixture keeps ownership and hands the sound manager a reference.
        click = std::make_unique<AudioClip>("click", silence);
        engine.CreateObject("Sound")->AddComponent<SFXManager>(
            SFXManager::Clips{Ref<AudioClip>(click.get())}, SFXManager::Clips{});
    }

    // Opens the book on `pages` pages of one picture each (kind = page number), or the shipped
    // pages when 0.
    GalleryView* Open(int pages = 0) {
        // The view is looked up after the popup is shown. With 0 pages it keeps the data it
        // already has, so a plain Open after Open(6) still shows the six test pages.
        ui->ShowGallery();
        view = ui->GetGameObject().GetComponentInChildren<GalleryView>();
        if (view && pages > 0) {
            std::vector<GalleryDataSO> data(pages);
            for (int i = 0; i < pages; ++i) {
                // Test pages count from 0, so the numbers in Spread match CurrentPage. The shipped
                // pages count from 1.
                data[i]._index = i;
                data[i]._title = "Page " + std::to_string(i);
                data[i]._data = {{i, "skewers/kind_00", false}};
            }
            view->SetData(std::move(data));
        }
        return view;
    }
    // A page may have no data bound yet, hence the null checks. Texture 0 means that its picture
    // has not been taken.
    bool Captured() const {
        return view->Page(0)->Data() && view->Page(0)->Data()->Texture() && view->Page(1)->Data() &&
               view->Page(1)->Data()->Texture();
    }
    // The spread shown: the numbers of the left and right pages.
    std::pair<int, int> Spread() const {
        // Reads both data pointers without a check, so the pages must already be bound.
        return {view->Page(0)->Data()->_index, view->Page(1)->Data()->_index};
    }
    // Counts plays since the last ClearCalls, so a test has to clear the calls itself to leave out
    // earlier sounds.
    int Clicks() const {
        int n = 0;
        for (const auto& call : audio->Calls())
            if (call.kind == NullAudioDevice::CallKind::Play && call.clip == "click") ++n;
        return n;
    }
    // Inactive buttons are searched too, and the result is the button's own active flag. A button
    // that does not exist also gives false.
    bool Shown(const char* button) const {
        for (GameButton* b : view->GetGameObject().GetComponentsInChildren<GameButton>(true))
            if (b->GetGameObject().Name() == button) return b->GetGameObject().ActiveSelf();
        return false;
    }

    // Owned by the engine's audio system, not by the fixture.
    NullAudioDevice* audio = nullptr;
    std::unique_ptr<AudioClip> click;
    GalleryView* view = nullptr;
};

// The left page moves by two and is held between 0 and pages - 2. With five pages the limit is 3:
// from 2 a flip aims at 4 and lands on 3, and the next one changes nothing and makes no sound.
// Going back gives 3 to 1, then 1 - 2 is held at 0.
TEST_F(GalleryTest, FlipsMoveTwoPagesClampedToTheLastSpreadAndSoundOnlyWhenTheyFlip) {
    struct Case {
        int pages;
        std::vector<int> flips;
        std::vector<std::pair<int, int>> spreads;  // after each flip
        // Running totals, so two equal neighbours mark a flip that was refused. In the five-page
        // case 1, 2, 2 means that the third flip stayed silent.
        std::vector<int> clicks;
    };
    const std::vector<Case> cases{
        // Five pages: from 2-3 forward opens 3-4; back from there 1-2, then 0-1.
        {5,
         {1, 1, 1, -1, -1, -1},
         {{2, 3}, {3, 4}, {3, 4}, {1, 2}, {0, 1}, {0, 1}},
         {1, 2, 2, 3, 4, 4}},
        {6, {-1, 1, 1, 1}, {{0, 1}, {2, 3}, {4, 5}, {4, 5}}, {0, 1, 2, 2}},
        {2, {1, -1}, {{0, 1}, {0, 1}}, {0, 0}},
    };
    // All cases share one view. The six-page case ends on page 4, and the two-page case after it
    // must still open on 0-1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        Open(c.pages);
        Seconds(0.5f);
        ASSERT_TRUE(Captured());
        EXPECT_EQ(Spread(), (std::pair{0, 1}));
        EXPECT_FALSE(Shown("Previous"));
        EXPECT_EQ(Shown("Next"), c.pages > 2);
        // Drops whatever sounded during opening, so the totals start from zero.
        audio->ClearCalls();
        for (size_t i = 0; i < c.flips.size(); ++i) {
            view->NavigatePage(c.flips[i]);
            // One second outlasts a turn; a shorter wait could make the next flip be ignored.
            Seconds(1);
            EXPECT_EQ(Spread(), c.spreads[i]) << "flip " << i;
            EXPECT_EQ(Clicks(), c.clicks[i]) << "flip " << i;
            EXPECT_TRUE(view->Interactable);
        }
        EXPECT_EQ(Shown("Previous"), view->CurrentPage() > 0);
        EXPECT_EQ(Shown("Next"), view->CurrentPage() < c.pages - 2);
        view->Hide();
        // Closing takes time, so the object is checked after a pause and not straight after Hide.
        Seconds(0.5f);
        EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    }
}

TEST_F(GalleryTest, ReopensOnTheSpreadItClosedOnWithFreshPictures) {
    Open(6);
    Seconds(0.5f);
    view->NavigatePage(1);
    Seconds(1);
    // Kept to compare with the texture of the same page after reopening.
    const TextureId before = view->Page(0)->Data()->Texture();
    view->Hide();
    Seconds(0.5f);
    Open();
    // Read before any frame has run, so the old texture must be gone by the time the book is shown
    // again.
    EXPECT_EQ(view->Data()[2].Texture(), 0u) << "the pictures are taken afresh";
    Seconds(0.5f);
    EXPECT_EQ(Spread(), (std::pair{2, 3}));
    ASSERT_TRUE(Captured());
    EXPECT_NE(view->Page(0)->Data()->Texture(), before);
}

// Until both pages of the spread have their pictures, and while a page turns, nothing flips.
TEST_F(GalleryTest, FlipsAreIgnoredUntilThePicturesAreCapturedAndWhileAPageTurns) {
    Open(6);
    int frames = 0;
    // Interactable is forced on each time round, so a refused flip can be due to the missing
    // pictures and not to that flag. The frame limit turns a capture that never comes into a
    // failed assertion instead of an endless loop.
    while (!Captured() && frames++ < 10) {
        view->Interactable = true;
        view->NavigatePage(1);
        EXPECT_EQ(view->CurrentPage(), 0);
        Step();
    }
    ASSERT_TRUE(Captured());
    Seconds(0.5f);
    view->NavigatePage(1);
    // The current page changes as soon as the turn starts, long before the sheet has landed.
    EXPECT_EQ(view->CurrentPage(), 2);
    Seconds(0.3f);
    // Both calls fall inside the running turn. They must be dropped and not queued, or the spread
    // a second later would no longer be 2-3.
    view->NavigatePage(1);
    view->NavigatePage(-1);
    EXPECT_EQ(view->CurrentPage(), 2);
    Seconds(1);
    EXPECT_EQ(Spread(), (std::pair{2, 3}));
}

// The turning sheet carries the pictures of the pages it leaves and lands on, taken before it
// moves, and the page under it shows its new picture from the start.
TEST_F(GalleryTest, TheTurningSheetCarriesBothPagesPictures) {
    Open(6);
    Seconds(0.5f);
    // Saved first, because the left page mesh must go on showing this picture until the sheet
    // covers it.
    const TextureId oldLeft = view->Page(0)->Data()->Texture();
    view->NavigatePage(1);
    Seconds(0.2f);
    const auto flip = view->GetGameObject().GetComponentInChildren<FlipMesh>();
    ASSERT_NE(flip, nullptr);
    // Going from 0-1 to 2-3, the sheet has page 1 on one side and page 2 on the other, as material
    // 1 and material 0.
    EXPECT_EQ(flip->Material(1), view->Data()[1].Texture());
    EXPECT_EQ(flip->Material(0), view->Data()[2].Texture());
    // Without this check the comparison above would also pass if both textures were still 0.
    EXPECT_NE(flip->Material(0), 0u);
    const auto meshes = view->GetGameObject().GetComponentsInChildren<PageMesh>();
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0]->MainTexture(), oldLeft);
    // The right mesh already shows page 3, which the rising sheet uncovers, while the left mesh
    // changes to page 2 once the turn is over.
    EXPECT_EQ(meshes[1]->MainTexture(), view->Data()[3].Texture());
    Seconds(1);
    EXPECT_EQ(meshes[0]->MainTexture(), view->Data()[2].Texture());
    EXPECT_FALSE(flip->GetGameObject().ActiveSelf());
}

// Moving 40 pixels is too little and 60 is enough, so the threshold lies between them. The swipe
// acts while the pointer is still down, without waiting for its release.
TEST_F(GalleryTest, SwipesArrowKeysAndAHeldSwipe) {
    Open(6);
    Seconds(0.5f);
    // A short drag is no swipe.
    Input::InjectPointerDown({600, 900});
    Step();
    Input::InjectPointerMove({560, 900});
    Seconds(0.2f);
    Input::InjectPointerUp({560, 900});
    Step();
    EXPECT_EQ(view->CurrentPage(), 0);
    // Held past the threshold to the left: it turns, then turns again once the turn is over.
    Input::InjectPointerDown({600, 900});
    Step();
    Input::InjectPointerMove({540, 900});
    Step();
    EXPECT_EQ(view->CurrentPage(), 2);
    // No pointer event is sent during this second. The drag still held is what turns the page from
    // 2 to 4.
    Seconds(1);
    EXPECT_EQ(view->CurrentPage(), 4);
    Input::InjectPointerUp({540, 900});
    Seconds(1);
    // A swipe to the right goes back; the arrow keys too.
    Input::InjectPointerDown({400, 900});
    Step();
    Input::InjectPointerMove({460, 900});
    Step();
    // Released while the sheet is still turning, so this swipe counts once: 4 back to 2.
    Input::InjectPointerUp({460, 900});
    Seconds(1);
    EXPECT_EQ(view->CurrentPage(), 2);
    Input::InjectKeyDown(Key::Left);
    Step();
    Input::InjectKeyUp(Key::Left);
    Seconds(1);
    EXPECT_EQ(view->CurrentPage(), 0);
    Input::InjectKeyDown(Key::Right);
    Step();
    Input::InjectKeyUp(Key::Right);
    Seconds(1);
    EXPECT_EQ(view->CurrentPage(), 2);
}

// The book is over every popup and off their stack: back closes it first, and only it.
TEST_F(GalleryTest, BackClosesTheBookBeforeAnyPopup) {
    // Gives the back key a popup underneath that it could close by mistake.
    ui->ShowSetting();
    Open(4);
    Seconds(0.5f);
    EXPECT_TRUE(BackKey::Press());
    Seconds(0.5f);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui->OpenGallery(), nullptr);
    // A single press was sent, and the settings popup must have survived it.
    EXPECT_TRUE(ui->IsShowingPopup());
}

// The shipped book: every skewer kind of the item table once, with its own picture, shown only
// once collected.
TEST_F(GalleryTest, ShippedPagesHoldEveryKindAndShowOnlyTheCollectedOnes) {
    // The item table is loaded separately from the book, so the expected kinds do not come from
    // the pages under test.
    auto items = ItemDataSO::Load(AssetPath("data/ItemDataSO.json"));
    ASSERT_TRUE(items);
    const ItemDataSO table = std::move(items).Value();
    Open();
    ASSERT_GE(view->Data().size(), 2u);
    // A multiset keeps duplicates, so a kind printed on two pages fails the comparison just as a
    // missing one does.
    std::multiset<int> kinds;
    for (size_t p = 0; p < view->Data().size(); ++p) {
        const GalleryDataSO& page = view->Data()[p];
        EXPECT_EQ(page._index, static_cast<int>(p) + 1);
        EXPECT_FALSE(page._title.empty());
        for (const GalleryItemData& item : page._data) {
            kinds.insert(item.Index());
            EXPECT_EQ(Sprite::Find(item.Preview()), ItemSprite(&table, item.Index()));
        }
    }
    std::multiset<int> expected;
    for (const ItemConfig& item : table.ItemConfigs) expected.insert(item.id);
    EXPECT_EQ(kinds, expected);

    // Kinds 24 and up are not collected on a fresh install; one collected shows after reopening.
    const int last = static_cast<int>(view->Data().size()) - 2;
    // Lists the kinds visible on the right-hand page. Inactive elements are fetched as well, so
    // that element i stays paired with data entry i; elements beyond the page's data are skipped.
    auto shown = [&] {
        std::vector<int> out;
        GalleryPage* page = view->Page(1);
        const auto elements = page->GetGameObject().GetComponentsInChildren<GalleryElement>(true);
        for (size_t i = 0; i < elements.size() && i < page->Data()->_data.size(); ++i)
            if (elements[i]->GetGameObject().ActiveSelf())
                out.push_back(page->Data()->_data[i].Index());
        return out;
    };
    // Every flip moves two pages, so last / 2 of them reach the final spread if the page count is
    // even. With 8 pages, last is 6 and three flips do it. The wait comes first because an
    // unfinished capture or turn would swallow the flip.
    for (int i = 0; i < last / 2; ++i) {
        Seconds(1);
        view->NavigatePage(1);
    }
    Seconds(1);
    ASSERT_EQ(view->CurrentPage(), last);
    EXPECT_TRUE(shown().empty());
    // Unlocked while the page is on screen; the picture is looked for after closing and reopening.
    // The book returns to the spread it closed on, so no flips are needed to find the right page
    // again.
    GalleryData::AddSkewerUnlock(33);
    view->Hide();
    Seconds(0.5f);
    Open();
    Seconds(0.5f);
    EXPECT_EQ(shown(), std::vector<int>{33});
}

TEST_F(GalleryTest, ThePageLayoutIsCapturedIntoItsOwnTarget) {
    Open(2);
    // Forgets what was drawn so far, leaving the calls made while the pages are captured.
    recorder->Forget();
    Seconds(0.5f);
    std::set<TextureId> targets;
    for (const auto& call : recorder->Calls())
        if (call.target != 0) targets.insert(call.target);
    // Two pages must use two separate targets. Neither may be the texture a page ends up with, so
    // the final picture is a different texture from the one drawn into.
    ASSERT_EQ(targets.size(), 2u);
    for (TextureId target : targets) {
        EXPECT_EQ(recorder->TextureSize(target), GalleryPage::TEXTURE_SIZE);
        EXPECT_NE(view->Data()[0].Texture(), target);
        EXPECT_NE(view->Data()[1].Texture(), target);
    }
}

// Both sides must fit and at least one must touch the screen edge, within half a pixel, which
// makes the scale the largest that fits. The world origin lands in the middle: (540, 960) on a
// 1080 by 1920 screen.
TEST(BookCameraTest, TheBookAreaFitsEveryScreenShape) {
    for (PixelSize screen : {PixelSize{1080, 1920}, PixelSize{1920, 1080}, PixelSize{700, 1000},
                             PixelSize{300, 2400}, PixelSize{2400, 300}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const BookCamera camera = BookCamera::Place(screen);
        const Vec2 area = BookCamera::BOOK_AREA * camera.pixelsPerUnit;
        EXPECT_LE(area.x, screen.width + 0.5f);
        EXPECT_LE(area.y, screen.height + 0.5f);
        EXPECT_TRUE(std::abs(area.x - screen.width) < 0.5f ||
                    std::abs(area.y - screen.height) < 0.5f);
        EXPECT_EQ(camera.ToScreen({0, 0}), (Vec2{screen.width / 2.f, screen.height / 2.f}));
    }
}

// The sheet starts flat on one side, ends flat on the other, keeps its width and never dips
// under the pages, whichever way it turns.
TEST(FlipMeshTest, TheSheetSwingsOverTheSpineWithoutDippingUnderIt) {
    const float width = BookSize::PAGE_SIZE.x;
    for (int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        Engine engine;
        FlipMesh* flip = engine.CreateObject("Flip")->AddComponent<FlipMesh>();
        // The free edge starts at +width for direction 1 and at -width for direction -1, and
        // finishes on the opposite side.
        const float start = direction > 0 ? width : -width;
        for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
            flip->SetTurn(t, direction);
            const FlipMesh::Section s = flip->Shape();
            float length = 0;
            // The section has one more point than it has columns. Adding up the lengths between
            // neighbours gives the width of the bent sheet, which must stay that of a page.
            for (int i = 0; i < FlipMesh::COLUMNS; ++i) {
                EXPECT_GE(s.z[i + 1], -1e-4f);
                length += std::hypot(s.x[i + 1] - s.x[i], s.z[i + 1] - s.z[i]);
            }
            EXPECT_NEAR(length, width, 1e-3f);
            if (t == 0) {
                EXPECT_NEAR(s.x.back(), start, 1e-3f);
            } else if (t == 1) {
                EXPECT_NEAR(s.x.back(), -start, 1e-3f);
            } else if (t == 0.5f) {
                // Halfway through, the free edge has to stand more than half a page width above
                // the book.
                EXPECT_GT(s.z.back(), width / 2);
            }
        }
    }
}

TEST_F(PopupTest, GalleryGridShowsTheCollectedKindsSixteenAPage) {
    GameObject* popup = ui->ShowPopup(GalleryPopup::RESOURCE_PATH);
    ASSERT_NE(popup, nullptr);
    auto* grid = popup->GetComponent<GalleryPopup>();
    Step();
    // Both helpers search the popup afresh at each call, so they follow the page shown at that
    // moment.
    auto label = [&] {
        for (Text* text : popup->GetComponentsInChildren<Text>())
            if (text->GetGameObject().Name() == "Page") return text->GetText();
        return std::string{};
    };
    auto icons = [&] {
        std::vector<const Sprite*> out;
        for (Image* image : popup->GetComponentsInChildren<Image>())
            if (image->GetGameObject().Name() == "Item") out.push_back(image->GetSprite());
        return out;
    };
    // A fresh install has 24 kinds, which makes 16 on the first page and 8 on the second.
    EXPECT_EQ(grid->Collected().size(), 24u);
    EXPECT_EQ(grid->PageCount(), 2);
    EXPECT_EQ(icons().size(), 16u);
    EXPECT_EQ(label(), "1/2");
    grid->ShowPage(1);
    EXPECT_EQ(icons().size(), 8u);
    EXPECT_EQ(label(), "2/2");
    // A page number past the end is held at the last page, index 1.
    grid->ShowPage(5);
    EXPECT_EQ(grid->Page(), 1);

    // Collected out of list order: the grid shows that kind, and a duplicate counts once here.
    GalleryData::AddSkewerUnlock(30);
    GalleryData::AddSkewerUnlock(30);
    ui->HidePopup();
    Seconds(0.5f);
    ui->ShowPopup(GalleryPopup::RESOURCE_PATH);
    Step();
    // The pointer from the first opening is used again, so the popup object has to survive being
    // hidden. One new kind makes 25, leaving 25 - 16 = 9 on the second page with kind 30 at the
    // end.
    EXPECT_EQ(grid->Collected().size(), 25u);
    grid->ShowPage(1);
    ASSERT_EQ(icons().size(), 9u);
    EXPECT_EQ(icons().back(), Sprite::Find("skewers/kind_30"));
}

}  // namespace
