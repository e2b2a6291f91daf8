/*
 * Builds the object tree of the gallery book and wires its components together. The overlay canvas
 * carries the titles and buttons, the book object carries the drawer and the turning sheet, and
 * the two pages stand beside them under the root, each with its own hidden layout of six slots and
 * a page number. The view component is created first because the pages and the drawer take a
 * pointer to it; it receives its own parts last, followed by the page data.
 */
#include "game/cosmetics/BookDrawer.h"
#include "game/cosmetics/BookMeshes.h"
#include "game/cosmetics/GalleryElement.h"
#include "game/cosmetics/GalleryPage.h"
#include "game/cosmetics/GalleryView.h"
#include "game/cosmetics/PageTurnAnimator.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// One above the book, so the titles and buttons are drawn over it.
constexpr int OVERLAY_ORDER = BookDrawer::ORDER + 1;
constexpr const char* PAGES_ASSET = "data/GalleryDataSO.json";
// The page layout in its own units: the page's shape, at the target's height. It is stretched
// to the square target and squeezed back onto the page, so its pictures keep their shape.
constexpr Vec2 LAYOUT_SIZE{
    GalleryPage::TEXTURE_SIZE.height * BookSize::PAGE_SIZE.x / BookSize::PAGE_SIZE.y,
    GalleryPage::TEXTURE_SIZE.height};
constexpr int COLUMNS = 3, ROWS = 2;
constexpr Vec2 SLOT_SIZE{200, 400};
constexpr Vec2 SLOT_GAP{24, 40};
constexpr float SLOTS_TOP = 60;
constexpr Vec2 PICTURE_SIZE{84, 336};
constexpr Vec2 TITLE_SIZE{560, 132};

// What BuildPage must pass on to GalleryPage from the layout; the objects themselves belong to the
// scene tree.
struct PageLayout {
    Canvas* camera = nullptr;
    Text* number = nullptr;
    std::vector<GalleryElement*> elements;
};

PageLayout BuildPageLayout(GameObject* page, int side) {
    PageLayout layout;
    GameObject* root = Engine::Current().CreateObject("Layout", &page->GetTransform());
    layout.camera = root->AddComponent<Canvas>();
    // Anchor and pivot are both the lower left corner, so everything below is positioned from
    // there with y going up.
    RectTransform* content = build::Node("Content", root, {0, 0}, {0, 0}, LAYOUT_SIZE, {0, 0});
    // Only x is scaled: the layout already has the target's height, and this factor widens it to
    // the target's full width.
    content->GetTransform().SetLocalScale({GalleryPage::TEXTURE_SIZE.width / LAYOUT_SIZE.x, 1, 1});
    GameObject* c = &content->GetGameObject();
    build::AddImage("Paper", c, side < 0 ? "gallery/page_left" : "gallery/page_right",
                    build::CENTER, {}, LAYOUT_SIZE);
    // 3 slots of 200 and 2 gaps of 24 make 648.
    const float rowWidth = COLUMNS * SLOT_SIZE.x + (COLUMNS - 1) * SLOT_GAP.x;
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const int column = i % COLUMNS, row = i / COLUMNS;
        // Gives the middle of the slot. Slot 4 is column 1 of row 1: x is (width - 648) / 2 + 224
        // + 100, exactly half the width, and y is height - 60 - 440 - 200, so 700 below the top
        // edge.
        const Vec2 at{
            (LAYOUT_SIZE.x - rowWidth) / 2 + column * (SLOT_SIZE.x + SLOT_GAP.x) + SLOT_SIZE.x / 2,
            LAYOUT_SIZE.y - SLOTS_TOP - row * (SLOT_SIZE.y + SLOT_GAP.y) - SLOT_SIZE.y / 2};
        Image* slot =
            build::AddImage("Slot" + std::to_string(i), c, "gallery/slot", {0, 0}, at, SLOT_SIZE);
        // The element is a node of its own inside the slot, raised by 8, and the picture sits in
        // it at the same size.
        RectTransform* element =
            build::Node("Element", &slot->GetGameObject(), build::CENTER, {0, 8}, PICTURE_SIZE);
        auto* picture = build::AddImage("Picture", &element->GetGameObject(), "", build::CENTER, {},
                                        PICTURE_SIZE);
        picture->SetPreserveAspect(true);
        // The order of this vector is the order of the slots: left to right, then down.
        layout.elements.push_back(element->GetGameObject().AddComponent<GalleryElement>());
    }
    layout.number =
        build::AddText("PageNumber", c, "", 52, build::BROWN, {0.5f, 0}, {0, 74}, {120, 80});
    // The layout starts inactive, so building it does not put it on the screen.
    root->SetActive(false);
    return layout;
}

// The rectangle lets the view move the ribbon, and the label lets the page write on it.
struct Title {
    RectTransform* rect = nullptr;
    Text* label = nullptr;
};

Title BuildTitle(GameObject* canvas, const std::string& name) {
    // Left at position zero, because GalleryView::PlaceOverlay moves the title above its page in
    // every late update.
    Image* ribbon = build::AddImage(name, canvas, "ui/ribbon", {0, 0}, {}, TITLE_SIZE);
    ribbon->SetRaycastTarget(false);
    Text* label =
        build::Outlined(build::AddText("Label", &ribbon->GetGameObject(), "", 46, Color::White(),
                                       build::CENTER, {0, 14}, {TITLE_SIZE.x - 160, 80}),
                        5);
    return {&ribbon->GetRectTransform(), label};
}

// Not under the book: the layout is drawn through its transforms, and the book's scale grows
// and shrinks.
GalleryPage* BuildPage(GameObject* root, GameObject* canvas, GalleryView* view, int side) {
    GameObject* object =
        Engine::Current().CreateObject(side < 0 ? "PageLeft" : "PageRight", &root->GetTransform());
    auto* mesh = object->AddComponent<PageMesh>();
    // The sign of side picks the half throughout: negative is left, positive is right.
    mesh->SetSide(side);
    const PageLayout layout = BuildPageLayout(object, side);
    const Title title = BuildTitle(canvas, side < 0 ? "TitleLeft" : "TitleRight");
    auto* page = object->AddComponent<GalleryPage>();
    // The page under the lifting sheet shows its new picture at once; the other one waits
    // until the sheet has covered it.
    page->SetParts({layout.elements, layout.number, title.label, layout.camera, view, mesh,
                    title.rect, side < 0 ? -1 : 1});
    return page;
}

}  // namespace

Template GalleryViewTemplate() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("GalleryView", parent);
        auto* view = root->AddComponent<GalleryView>();

        GameObject* canvasObject = Engine::Current().CreateObject("Canvas", &root->GetTransform());
        auto* canvas = canvasObject->AddComponent<Canvas>();
        // Sorted above the book, though the canvas is created before it.
        canvas->SetSortingOrder(OVERLAY_ORDER);
        canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<UIScaler>();
        auto* fade = canvasObject->AddComponent<CanvasGroup>();
        // Takes the pointer off the screen below while the book is open.
        build::Fill("Blocker", canvasObject)
            ->GetGameObject()
            .AddComponent<Image>()
            ->SetColor({0, 0, 0, 0});

        GameObject* book = Engine::Current().CreateObject("Book", &root->GetTransform());
        auto* drawer = book->AddComponent<BookDrawer>();
        // Index 0 is the left page and index 1 the right one wherever the view keeps a pair, so
        // this order has to match the arrays passed to SetParts.
        GalleryPage* left = BuildPage(root, canvasObject, view, -1);
        GalleryPage* right = BuildPage(root, canvasObject, view, 1);
        // Unlike the pages, the sheet is a child of the book and follows its scale. Mesh and
        // animator share one object, so activating it for a turn brings up both.
        GameObject* flipObject = Engine::Current().CreateObject("FlipPage", &book->GetTransform());
        auto* flip = flipObject->AddComponent<FlipMesh>();
        auto* animator = flipObject->AddComponent<PageTurnAnimator>();
        animator->SetFlipMesh(flip);
        // Hidden while the book is at rest; GalleryView::TurnNextFrame shows it and
        // OnAnimationComplete hides it again.
        flipObject->SetActive(false);
        // The page meshes are not below the book object, so the drawer is given them directly.
        drawer->SetParts(view,
                         {left->GetGameObject().GetComponent<PageMesh>(),
                          right->GetGameObject().GetComponent<PageMesh>()},
                         flip, fade);

        // The two arrows get no position here, as PlaceOverlay keeps them beside the book. The
        // close button is anchored to the upper right corner and stays where it is put.
        GameButton* previous = build::AddIconButton("Previous", canvasObject, "ui/button_round",
                                                    "icons/arrow_left", {0, 0}, {}, {150, 158});
        GameButton* next = build::AddIconButton("Next", canvasObject, "ui/button_round",
                                                "icons/arrow_right", {0, 0}, {}, {150, 158});
        GameButton* close = build::AddIconButton("Close", canvasObject, "ui/button_round",
                                                 "icons/close", {1, 1}, {-100, -110}, {130, 136});
        // The arrow order matters: the view binds the first button to a step of -1 and the second
        // to +1.
        view->SetParts({animator, canvas, {left, right}, flip, {previous, next}, close, book});
        // If the page list cannot be loaded the view is still built, with no entries, and
        // MissingParts then reports _data.
        if (auto pages = LoadGalleryPages(PAGES_ASSET)) view->SetData(std::move(*pages));
        return root;
    };
}
