/*
 * Builds the tutorial popups in code and closes them at the press of their button.
 * RegisterTutorialPopups files one builder under each popup path. Each builder has BuildPage make
 * the common frame, texts, button and component, then draws its own picture into the page's
 * Picture node and returns the popup's root. Awake attaches the closing listener only if
 * SetCloseBtn has already handed the button over. Most of the layout rests on draw order: a node
 * added later under the same parent lies in front, and Triple sends its tray to the back.
 */
#include "game/stage/TutorialPopup.h"

#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "game/stage/TutorialDemo.h"
#include "platform/object/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;
using build::CENTER;

void TutorialPopup::SetCloseBtn(GameButton* closeBtn) {
    _closeBtn = closeBtn;
}

// The return type is deduced, so this definition has to stay above MissingParts, which uses it.
auto TutorialPopup::PartList() {
    return std::tuple{MemberPart("_closeBtn", &TutorialPopup::_closeBtn)};
}

// Starts from the base class's list, so whatever Popup itself finds missing is reported along with
// the button.
std::vector<std::string> TutorialPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

void TutorialPopup::Awake() {
    if (_closeBtn)
        _closeBtn->AddListenerOnceTime([] {
            // The manager is looked up at the press rather than kept from Awake, and a press
            // without one does nothing.
            if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
        });
}

// Enables the button at each showing, so a state left over from an earlier one does not carry on.
void TutorialPopup::OnEnable() {
    PopEffect();
    if (_closeBtn) _closeBtn->SetInteractable(true);
}

// ---- Templates

namespace {

constexpr Vec2 PANEL_SIZE{920, 1180};
// One to four, as are the smaller skewers drawn below at 24 by 96 and 44 by 176; keep that ratio
// when resizing or the picture is distorted.
constexpr Vec2 SKEWER_SIZE{66, 264};
constexpr Vec2 TRIPLE_SIZE{420, 131};
// As high as the triple tray, so both kinds line up when placed at the same y.
constexpr Vec2 SINGLE_SIZE{178, 131};
constexpr float SLOT_STEP = 120.75f;  // the triple tray's slot spacing at TRIPLE_SIZE
// A skewer stands with its tip in the slot, a little above the tray's middle.
constexpr float STAND = 104;

// What BuildPage hands back: the chrome, whose root the template returns, and the node that the
// picture's parts are added to.
struct Page {
    PopupChrome chrome;
    GameObject* picture = nullptr;
};

Page BuildPage(Transform* parent, const std::string& name, const std::string& title,
               const std::string& top, const std::string& bottom) {
    Page page;
    page.chrome = BuildPopupChrome(parent, name, title, {PANEL_SIZE, {0, 20}, false});
    GameObject* body = page.chrome.body;
    build::AddText("Tip", body, top, 54, build::BROWN, build::TOP, {0, -20}, {820, 140});
    page.picture = &build::Node("Picture", body, CENTER, {0, 40}, {820, 520})->GetGameObject();
    build::AddText("Detail", body, bottom, 44, build::BROWN, build::BOTTOM, {0, 190}, {820, 170});
    GameButton* close = build::AddButton("Close", body, "ui/button_green", "Got it!", build::BOTTOM,
                                         {0, 30}, {380, 140});
    // The component sits on the root, while the panel inside it is what Popup gets as its main UI.
    auto* popup = page.chrome.root->AddComponent<TutorialPopup>();
    popup->SetMainUI(page.chrome.panel);
    popup->SetCloseBtn(close);
    return page;
}

// Positions count from the parent's centre. The image is taken out of raycasts, so a drawing does
// not catch presses.
Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite,
               Vec2 position, Vec2 size) {
    Image* image = build::AddImage(name, parent, sprite, CENTER, position, size);
    image->SetRaycastTarget(false);
    return image;
}

Image* Skewer(const std::string& name, GameObject* parent, int kind, Vec2 position) {
    // Sprite names carry two digits: kind 3 gives skewers/kind_03 and kind 12 gives
    // skewers/kind_12. A negative kind would give a broken name, which is why Triple skips -1
    // before calling this.
    const std::string sprite = kind < 10 ? "skewers/kind_0" + std::to_string(kind)
                                         : "skewers/kind_" + std::to_string(kind);
    return Picture(name, parent, sprite, position, SKEWER_SIZE);
}

// A triple tray with a skewer of `kinds` standing in each slot (-1: none).
GameObject* Triple(const std::string& name, GameObject* parent, Vec2 at, std::array<int, 3> kinds) {
    // The skewers become children of the tray, so their positions count from its centre and they
    // move with it.
    GameObject* tray = &Picture(name, parent, "tray/triple", at, TRIPLE_SIZE)->GetGameObject();
    // The slots lie at x -120.75, 0 and 120.75, so {5, -1, -1} stands one skewer in the left slot.
    for (int slot = 0; slot < 3; ++slot)
        if (kinds[slot] >= 0)
            Skewer("Skewer" + std::to_string(slot), tray, kinds[slot],
                   {(slot - 1) * SLOT_STEP, STAND});
    // Puts the tray behind everything already in its parent. Callers can therefore add a tray
    // after a hand or a cover without hiding it.
    tray->GetTransform().SetAsFirstSibling();
    return tray;
}

Template MoveMergeTemplate() {
    return [](Transform* parent) {
        Page page =
            BuildPage(parent, "TutorialMoveMerge", "How to play", "Drag a skewer onto a tray",
                      "Three alike on one tray merge and leave the board. "
                      "Clear every skewer to win!");
        GameObject* pic = page.picture;
        // The single tray spans x -379 to -201 and the triple -70 to 350, so both fit the 820 wide
        // picture with a gap to drag across.
        const Vec2 single{-290, -150};
        const Vec2 triple{140, -150};
        Picture("Single", pic, "tray/single", single, SINGLE_SIZE);
        Picture("Triple", pic, "tray/triple", triple, TRIPLE_SIZE);
        TutorialMoveDemo::Parts parts;
        parts.carried =
            &Skewer("Carried", pic, 3, {single.x, single.y + STAND})->GetRectTransform();
        // Fills the middle and right slots, x 140 and 260.75, with the same kind as the carried
        // skewer; the left slot stays free.
        for (int slot = 0; slot < 2; ++slot)
            parts.standing[slot] = &Skewer("Standing" + std::to_string(slot), pic, 3,
                                           {triple.x + slot * SLOT_STEP, triple.y + STAND})
                                        ->GetRectTransform();
        // The free left slot, at x 19.25 and y -46. It must match the spacing above, or the
        // carried skewer would not line up with the other two.
        parts.drop = {triple.x - SLOT_STEP, triple.y + STAND};
        parts.sparkle =
            &Picture("Sparkle", pic, "fx/sparkle", {triple.x, triple.y + STAND}, {260, 260})
                 ->GetRectTransform();
        // Added last so that the hand lies over the skewers.
        parts.hand = &Picture("Hand", pic, "ui/hand", {}, {120, 140})->GetRectTransform();
        // The demo gets its parts only now, when all the nodes they point to exist.
        pic->AddComponent<TutorialMoveDemo>()->SetParts(parts);
        return page.chrome.root;
    };
}

Template CoveredTemplate() {
    return [](Transform* parent) {
        Page page =
            BuildPage(parent, "TutorialCovered", "Covered skewers", "Some skewers come wrapped",
                      "A wrapped skewer shows its kind once it reaches a tray's slot.");
        GameObject* pic = page.picture;
        Triple("Wrapped", pic, {-210, -150}, {-1, -1, -1});
        Triple("Unwrapped", pic, {210, -150}, {5, -1, -1});
        // The covers stand where skewers would, at x -330.75, -210 and -89.25, but belong to the
        // picture and not to the tray. They would have to be moved by hand if the tray were.
        for (int slot = 0; slot < 3; ++slot)
            Picture("Cover" + std::to_string(slot), pic, "skewers/cover",
                    {-210 + (slot - 1) * SLOT_STEP, -150 + STAND}, SKEWER_SIZE);
        Picture("Arrow", pic, "icons/star", {0, 160}, {90, 90});
        return page.chrome.root;
    };
}

Template SkewerLockTemplate() {
    return [](Transform* parent) {
        Page page = BuildPage(parent, "TutorialSkewerLock", "Locked tray",
                              "A locked tray waits for one kind",
                              "Merge three of the kind on its lock somewhere else and the tray "
                              "opens.");
        GameObject* pic = page.picture;
        // Lid and kind are children of this tray, the kind added second so that it shows on top of
        // the lid.
        GameObject* locked = Triple("Locked", pic, {-210, -150}, {-1, -1, -1});
        Picture("Lid", locked, "tray/lid_lock", {0, 40}, {440, 200});
        Picture("Kind", locked, "skewers/kind_07", {0, 46}, {24, 96});
        // Kind 7 is also the one on the lock; change both together, or the picture contradicts its
        // text.
        Triple("Merge", pic, {210, -150}, {7, 7, 7});
        Picture("Sparkle", pic, "fx/sparkle", {210, -150 + STAND}, {200, 200});
        return page.chrome.root;
    };
}

Template AdvertLidTemplate() {
    return [](Transform* parent) {
        Page page =
            BuildPage(parent, "TutorialAdvertLid", "Lidded tray", "Need room? Tap a lidded tray",
                      "A short advert opens its lid, and the tray is yours to fill.");
        GameObject* pic = page.picture;
        GameObject* closed = Triple("Closed", pic, {-210, -150}, {-1, -1, -1});
        Picture("Lid", closed, "tray/lid_ad", {0, 40}, {440, 200});
        Picture("Hand", pic, "ui/hand", {-150, -230}, {120, 140})->GetTransform().SetRotation(20);
        // Trays 420 wide at x -210 and 210 meet exactly at 0, so a wider tray would overlap its
        // neighbour.
        Triple("Open", pic, {210, -150}, {-1, -1, -1});
        Picture("Advert", pic, "icons/advert", {0, 160}, {110, 110});
        return page.chrome.root;
    };
}

Template CustomersTemplate() {
    return [](Transform* parent) {
        Page page = BuildPage(parent, "TutorialCustomers", "Customers", "Customers order skewers",
                              "Merge the kinds they ask for before their clock runs out, or the "
                              "level is lost.");
        GameObject* pic = page.picture;
        Picture("Scooter", pic, "characters/customer/scooter", {-200, -140}, {300, 220});
        Picture("Torso", pic, "characters/customer/torso1", {-210, -20}, {150, 170});
        Picture("Head", pic, "characters/customer/head1", {-210, 110}, {170, 170});
        Image* bubble = Picture("Order", pic, "ui/order_bubble", {180, 80}, {380, 260});
        // Two wanted skewers at x -70 and 70, placed from the centre of the bubble.
        for (int k = 0; k < 2; ++k)
            Picture("Want" + std::to_string(k), &bubble->GetGameObject(),
                    k == 0 ? "skewers/kind_02" : "skewers/kind_09", {-70.f + k * 140.f, 10},
                    {44, 176});
        Picture("Clock", pic, "icons/clock", {180, -130}, {110, 110});
        return page.chrome.root;
    };
}

}  // namespace

// Has to run before a popup is asked for by its path. A new tutorial needs a line here as well as
// an entry in PATHS.
void RegisterTutorialPopups() {
    Resources::RegisterTemplate(TutorialPopup::MOVE_MERGE, MoveMergeTemplate());
    Resources::RegisterTemplate(TutorialPopup::COVERED, CoveredTemplate());
    Resources::RegisterTemplate(TutorialPopup::SKEWER_LOCK, SkewerLockTemplate());
    Resources::RegisterTemplate(TutorialPopup::ADVERT_LID, AdvertLidTemplate());
    Resources::RegisterTemplate(TutorialPopup::CUSTOMERS, CustomersTemplate());
}
