/*
 * Builds the profile card and fills it from stored data. The template creates the widgets and
 * hands them to the popup through SetParts; Awake then wires the buttons, and OnEnable writes the
 * avatar, name and skewer count into the widgets. The popup keeps no player data of its own, and
 * its buttons reach other screens through UIManager.
 */
#include "game/cosmetics/ProfilePopup.h"

#include <fmt/format.h>

#include "game/cosmetics/AvatarDataSO.h"
#include "game/cosmetics/GalleryData.h"
#include "game/cosmetics/ProfileData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
constexpr float PROFILE_OFFSET_Y = 200;
}  // namespace

// Ties each name to its field in Parts and its member in the popup. SetParts and MissingParts both
// walk this list, so a new part has to be added here to be copied and checked.
auto ProfilePopup::PartList() {
    return std::tuple{WirePart("_avatarButton", &Parts::avatarButton, &ProfilePopup::_avatarButton),
                      WirePart("_userNameTxt", &Parts::userNameTxt, &ProfilePopup::_userNameTxt),
                      WirePart("_skewerCollectedCount", &Parts::skewerCollectedCount,
                               &ProfilePopup::_skewerCollectedCount),
                      WirePart("_galleryBtn", &Parts::galleryBtn, &ProfilePopup::_galleryBtn),
                      WirePart("_closeBtn", &Parts::closeBtn, &ProfilePopup::_closeBtn),
                      WirePart("_avatar", &Parts::avatar, &ProfilePopup::_avatar),
                      WirePart("_avatarData", &Parts::avatarData, &ProfilePopup::_avatarData)};
}

void ProfilePopup::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
    SetOffsetY(PROFILE_OFFSET_Y);
}

std::vector<std::string> ProfilePopup::MissingParts() const {
    // Starts from the base popup's own list, so its missing parts are reported together with
    // these.
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

// Listeners go only to buttons already handed over, so SetParts has to run before this.
void ProfilePopup::Awake() {
    if (_avatarButton)
        _avatarButton->AddListener([] {
            // The manager is looked up at each tap and the lambda captures nothing, so it holds no
            // pointer to this popup; without a manager the tap does nothing.
            UIManager* ui = UIManager::Instance();
            if (!ui) return;
            // The card is closed before the avatar popup is asked for, while the gallery button
            // makes no such call.
            ui->HidePopup();
            ui->ShowAvatarPopup();
        });
    if (_galleryBtn)
        _galleryBtn->AddListener([] {
            if (UIManager* ui = UIManager::Instance()) ui->ShowGallery();
        });
    if (_closeBtn)
        _closeBtn->AddListenerOnceTime([] {
            if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
        });
}

// Reads everything again each time the popup is enabled, so changes made while it was closed show
// up. Each widget is tested by itself, and a missing one does not stop the others from being
// filled.
void ProfilePopup::OnEnable() {
    PopEffect();
    if (_avatar && _avatarData) _avatar->SetSprite(_avatarData->Avatar(ProfileData::AvatarId()));
    // The stored name is as typed, so it goes through DisplayName before a label draws it.
    if (_userNameTxt) _userNameTxt->SetText(ProfileData::DisplayName(ProfileData::UserName()));
    if (_skewerCollectedCount)
        _skewerCollectedCount->SetText(
            fmt::format(COUNT_FORMAT, GalleryData::SkewerUnlock().size()));
}

// ---- Template

namespace {

constexpr Vec2 PANEL_SIZE{900, 1120};
constexpr Vec2 AVATAR_SIZE{300, 300};

}  // namespace

Template ProfilePopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "Profile", "Profile", {.panelSize = PANEL_SIZE});
        GameObject* body = chrome.body;
        ProfilePopup::Parts parts;
        // Offsets down the panel derive from the avatar's height of 300: the avatar sits at -300 /
        // 2 - 20 = -170, the name at -300 - 90 = -390 and the count at -300 - 190 = -490. A new
        // height moves all three.
        Image* avatar = build::AddImage("Avatar", body, "avatars/avatar_00", build::TOP,
                                        {0, -AVATAR_SIZE.y / 2 - 20}, AVATAR_SIZE);
        parts.avatar = avatar;
        parts.avatarButton = avatar->GetGameObject().AddComponent<GameButton>();
        Image* edit = build::AddImage("Edit", &avatar->GetGameObject(), "ui/button_round_yellow",
                                      {1, 0}, {-30, 30}, {96, 100});
        // The edit badge and its icon are decoration on the avatar button, so they take no
        // raycasts themselves.
        edit->SetRaycastTarget(false);
        build::AddImage("EditIcon", &edit->GetGameObject(), "icons/edit", build::CENTER, {0, 4},
                        {60, 60})
            ->SetRaycastTarget(false);
        Text* name = build::AddText("UserName", body, ProfileData::DEFAULT_NAME, 60, build::BROWN,
                                    build::TOP, {0, -AVATAR_SIZE.y - 90}, {760, 100});
        // Kept on one line and shrunk when too wide, so a long name cannot run down into the count
        // below.
        name->SetWrap(false);
        name->SetShrinkToFit(true);
        parts.userNameTxt = name;
        Text* count =
            build::AddText("SkewerCount", body, fmt::format(ProfilePopup::COUNT_FORMAT, 0), 46,
                           build::WOOD_SHADOW, build::TOP, {0, -AVATAR_SIZE.y - 190}, {780, 70});
        count->SetWrap(false);
        count->SetShrinkToFit(true);
        parts.skewerCollectedCount = count;
        parts.galleryBtn = build::AddButton("Gallery", body, "ui/button_blue", "Gallery",
                                            build::BOTTOM, {0, 80}, {480, 140});
        build::AddImage("GalleryIcon", &parts.galleryBtn->GetGameObject(), "icons/gallery",
                        {0, 0.5f}, {50, 4}, {80, 80})
            ->SetRaycastTarget(false);
        parts.closeBtn = chrome.closeButton;
        // The popup stores just this address, so the avatar data has to outlive it.
        parts.avatarData = &AvatarDataSO::Shipped();
        auto* popup = chrome.root->AddComponent<ProfilePopup>();
        popup->SetMainUI(chrome.panel);
        popup->SetParts(parts);
        return chrome.root;
    };
}
