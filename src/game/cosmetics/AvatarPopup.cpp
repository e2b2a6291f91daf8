/*
 * Builds and runs the profile popup, where the player picks a picture and edits a name. A tap on
 * an option changes only _currentAvatarId and the outlines; nothing reaches ProfileData until
 * Save, whose avatar change event redraws the icon. Start creates one option per picture, and
 * OnEnable goes back to the stored values. The template functions at the end build the object tree
 * and hand its pieces over through SetParts.
 */
#include "game/cosmetics/AvatarPopup.h"

#include "core/EventManager.h"
#include "game/cosmetics/AvatarDataSO.h"
#include "game/cosmetics/ProfileData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"
#include "services/MediationManager.h"

using namespace engine;

// ---- Option

auto AvatarOption::PartList() {
    // The return type is deduced, so this body has to stay above SetParts and MissingParts, which
    // call it.
    return std::tuple{WirePart("_icon", &Parts::icon, &AvatarOption::_icon),
                      WirePart("_doneIcon", &Parts::doneIcon, &AvatarOption::_doneIcon),
                      WirePart("_outline", &Parts::outline, &AvatarOption::_outline),
                      WirePart("_btn", &Parts::btn, &AvatarOption::_btn)};
}

void AvatarOption::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
}

std::vector<std::string> AvatarOption::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void AvatarOption::Init(const std::string& sprite, float rotation, std::function<void()> callback) {
    if (Image* icon = _icon.Get()) {
        icon->SetSprite(sprite);
        icon->GetTransform().SetLocalRotation(rotation);
    }
    if (_btn) _btn->AddListener(std::move(callback));
}

void AvatarOption::ShowOutline(bool isActive) {
    if (_outline) _outline->SetActive(isActive);
}

void AvatarOption::ShowDoneIcon(bool isActive) {
    Image* done = _doneIcon.Get();
    if (!done) return;
    GameObject& object = done->GetGameObject();
    if (!isActive) {
        object.SetActive(false);
        return;
    }
    // UpdateOptionMarks calls this for the saved option on every tap; without this return the tick
    // would replay its entrance each time.
    if (object.ActiveSelf()) return;
    object.SetActive(true);
    // Hiding does not stop the sequence, so a tick hidden and shown again within DONE_TIME would
    // otherwise have two sequences driving its scale and alpha.
    if (_effect.IsPlaying()) _effect.Kill();
    // The tick starts three times too large and fully transparent, then shrinks to scale 1 while
    // fading in, both over the same half second.
    done->GetTransform().SetLocalScale({DONE_FROM_SCALE, DONE_FROM_SCALE, 1});
    done->SetColor(done->GetColor().WithAlpha(0));
    _effect = Sequence::Create()
                  .Join(Tween::DoScale(done->GetTransform(), 1, DONE_TIME))
                  .Join(Tween::DoFade(*done, 1, DONE_TIME))
                  .SetUpdate(true);
}

bool AvatarOption::IsOutlined() const {
    return _outline && _outline->ActiveSelf();
}

bool AvatarOption::IsDone() const {
    return _doneIcon && _doneIcon->GetGameObject().ActiveSelf();
}

// ---- Popup

auto AvatarPopup::PartList() {
    return std::tuple{
        WirePart("_icon", &Parts::icon, &AvatarPopup::_icon),
        WirePart("_usernameField", &Parts::usernameField, &AvatarPopup::_usernameField),
        WirePart("_avatarOptionGroup", &Parts::avatarOptionGroup, &AvatarPopup::_avatarOptionGroup),
        WirePart("_saveBtn", &Parts::saveBtn, &AvatarPopup::_saveBtn),
        WirePart("_closeBtn", &Parts::closeBtn, &AvatarPopup::_closeBtn),
        WirePart("_avatarDataSO", &Parts::avatarDataSO, &AvatarPopup::_avatarDataSO),
        MemberPart("_avatarOptionTemplate", &AvatarPopup::_avatarOptionTemplate)};
}

void AvatarPopup::SetParts(Parts parts) {
    CopyParts(*this, parts, PartList());
    // The template is the one part listed without a Parts field, so it is moved across by hand,
    // after CopyParts has read the rest.
    _avatarOptionTemplate = std::move(parts.avatarOptionTemplate);
}

std::vector<std::string> AvatarPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

void AvatarPopup::Awake() {
    // Save confirms and closes; once, and the close button with it, so nothing hides twice.
    if (_saveBtn)
        _saveBtn->AddListenerOnceTime([this] {
            if (_closeBtn) _closeBtn->SetInteractable(false);
            Save();
            if (UIManager* ui = UIManager::Instance()) ui->ShowToast(SAVED_TOAST);
            Close();
        });
    if (_closeBtn) _closeBtn->AddListenerOnceTime([this] { Close(); });
    // The callback captures this, so OnDestroy has to remove it, using the same owner and "icon"
    // pair.
    EventManager::OnAvatarChange.Add({this, "icon", [this] { UpdateIcon(); }});
}

void AvatarPopup::OnDestroy() {
    EventManager::OnAvatarChange.Remove({this, "icon"});
    Popup::OnDestroy();
}

void AvatarPopup::OnEnable() {
    Popup::OnEnable();
    // Drops a pick that was never saved, and the next line does the same for a typed name. Until
    // Start has filled _avatarOptions, UpdateOptionMarks has nothing to walk.
    _currentAvatarId = ProfileData::AvatarId();
    if (_usernameField) _usernameField->SetText(ProfileData::ChosenName());
    UpdateOptionMarks();
}

void AvatarPopup::Start() {
    _avatarOptions.clear();
    UpdateIcon();
    if (_usernameField) _usernameField->SetText(ProfileData::ChosenName());
    // Without the picture list or the group the popup offers no choices, but the name can still be
    // edited and saved.
    if (!_avatarDataSO || !_avatarOptionGroup) return;
    const int saved = ProfileData::AvatarId();
    for (size_t i = 0; i < _avatarDataSO->Avatars.size(); ++i) {
        GameObject* object = Engine::Current().Instantiate(_avatarOptionTemplate,
                                                           &_avatarOptionGroup->GetTransform());
        auto* option = object->GetComponent<AvatarOption>();
        if (!option) continue;
        // A copy for each pass, captured by value, so that every button keeps its own id after the
        // loop moves on.
        const int id = static_cast<int>(i);
        option->Init(_avatarDataSO->Avatars[i], 0, [this, id] { SetCurrentAvatar(id); });
        option->ShowDoneIcon(id == saved);
        option->ShowOutline(id == saved);
        _avatarOptions.emplace_back(option);
    }
}

void AvatarPopup::SetCurrentAvatar(int id) {
    _currentAvatarId = id;
    UpdateOptionMarks();
}

void AvatarPopup::UpdateOptionMarks() {
    const int saved = ProfileData::AvatarId();
    // Position i is compared directly with avatar ids, so _avatarOptions has to follow the order
    // of the picture list. With 2 saved and 5 tapped, the tick stays on 2 and the outline moves to
    // 5; once 5 is stored, both are on 5.
    for (size_t i = 0; i < _avatarOptions.size(); ++i) {
        AvatarOption* option = _avatarOptions[i].Get();
        if (!option) continue;
        option->ShowDoneIcon(static_cast<int>(i) == saved);
        option->ShowOutline(static_cast<int>(i) == _currentAvatarId);
    }
}

void AvatarPopup::UpdateIcon() {
    // Shows the stored avatar, not the current pick, so tapping an option leaves this picture
    // alone until a save.
    if (_icon && _avatarDataSO) _icon->SetSprite(_avatarDataSO->Avatar(ProfileData::AvatarId()));
}

// The name goes first: the avatar's write announces the change, and everything that redraws
// on it then reads the new name as well.
void AvatarPopup::Save() {
    // Has to be compared before SetAvatarId below, after which the two ids would match. Saving the
    // same avatar again leaves the flag as it was, so a change of name alone brings no advert.
    if (ProfileData::AvatarId() != _currentAvatarId) _isAvatarChanged = true;
    if (_usernameField) ProfileData::SetUserName(_usernameField->GetText());
    ProfileData::SetAvatarId(_currentAvatarId);
    UpdateOptionMarks();
}

void AvatarPopup::Close() {
    // Captures nothing and looks up the manager when it runs, so it does not depend on this popup
    // still existing when the advert calls back.
    auto hide = [] {
        if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
    };
    auto* ads = HalvaneSDK::MediationManager::Instance();
    if (!_isAvatarChanged || !ads) {
        hide();
        return;
    }
    // Cleared before the advert is requested, so a further Close does not ask for a second one.
    // The popup is hidden from the callback, whatever result that reports.
    _isAvatarChanged = false;
    ads->ShowInterstitials(
        false, [hide](bool) { hide(); }, false);
}

// ---- Template

namespace {

constexpr Vec2 PANEL_SIZE{960, 1440};
constexpr Vec2 OPTION_SIZE{180, 180};
constexpr Vec2 ICON_SIZE{250, 250};

Template AvatarOptionTemplate() {
    return [](Transform* parent) {
        GameObject* o =
            &build::Node("AvatarOption", &parent->Owner(), build::CENTER, {}, OPTION_SIZE)
                 ->GetGameObject();
        AvatarOption::Parts parts;
        // Added before the icon so that it lies behind it. The frame is 188 wide and the icon 156,
        // which leaves a 16 unit rim showing on each side.
        Image* outline = build::Sliced(build::AddImage("Outline", o, "ui/select_frame",
                                                       build::CENTER, {}, OPTION_SIZE + Vec2{8, 8}),
                                       36);
        outline->SetRaycastTarget(false);
        parts.outline = &outline->GetGameObject();
        parts.icon = build::AddImage("Icon", o, "avatars/avatar_00", build::CENTER, {},
                                     OPTION_SIZE - Vec2{24, 24});
        parts.btn = parts.icon->GetGameObject().AddComponent<GameButton>();
        parts.doneIcon = build::AddImage("Done", o, "icons/tick", {1, 0}, {-30, 30}, {64, 64});
        // The tick overlaps the corner of the icon, which carries the button, so it must not catch
        // the tap itself.
        parts.doneIcon->SetRaycastTarget(false);
        parts.outline->SetActive(false);
        // Starts hidden because ShowDoneIcon plays its entrance only on an inactive tick; outline
        // and tick are both switched on later by the popup.
        parts.doneIcon->GetGameObject().SetActive(false);
        o->AddComponent<AvatarOption>()->SetParts(parts);
        return o;
    };
}

InputField* NameField(GameObject* body) {
    // The vertical offset is -250 - 90 = -340, measured from the icon size so that the field stays
    // below the picture if that size changes.
    Image* box = build::Sliced(build::AddImage("UserName", body, "ui/input_field", build::TOP,
                                               {0, -ICON_SIZE.y - 90}, {640, 110}),
                               28);
    GameObject* o = &box->GetGameObject();
    auto* field = o->AddComponent<InputField>();
    Text* text = build::AddText("Text", o, "", 48, build::BROWN, build::CENTER, {}, {580, 90});
    // The name stays on one line and shrinks to fit the 580 width, which leaves 30 on each side of
    // the 640 box.
    text->SetWrap(false);
    text->SetShrinkToFit(true);
    Text* placeholder = build::AddText("Placeholder", o, ProfileData::DEFAULT_NAME, 48,
                                       build::WOOD_SHADOW, build::CENTER, {}, {580, 90});
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(ProfileData::MAX_NAME_CHARACTERS);
    return field;
}

}  // namespace

Template AvatarPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "Avatar", "Avatar", {.panelSize = PANEL_SIZE});
        GameObject* body = chrome.body;
        AvatarPopup::Parts parts;
        // The offset of -135 is half the 250 icon plus a margin of 10.
        parts.icon = build::AddImage("Icon", body, "avatars/avatar_00", build::TOP,
                                     {0, -ICON_SIZE.y / 2 - 10}, ICON_SIZE);
        parts.icon->SetRaycastTarget(false);
        parts.usernameField = NameField(body);
        // Sized for four columns and three rows with gaps of 20: 4 * 180 + 60 = 780 wide and 3 *
        // 180 + 40 = 580 high. A thirteenth picture starts a fourth row, beyond that height. The
        // pivot at the top edge keeps the first row in place if the height changes.
        RectTransform* group =
            build::Node("Avatars", body, build::TOP, {0, -ICON_SIZE.y - 180},
                        {4 * OPTION_SIZE.x + 60, 3 * OPTION_SIZE.y + 40}, {0.5f, 1});
        auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
        grid->SetCellSize(OPTION_SIZE);
        grid->SetSpacing({20, 20});
        grid->SetColumnCount(4);
        grid->SetChildAlignment(TextAnchor::UpperCenter);
        parts.avatarOptionGroup = &group->GetGameObject();
        parts.avatarOptionTemplate = AvatarOptionTemplate();
        parts.saveBtn = build::AddButton("Save", body, "ui/button_green", "Save", build::BOTTOM,
                                         {0, 70}, {380, 140});
        parts.closeBtn = chrome.closeButton;
        // The popup keeps a bare pointer, which works because the shipped list is a static that
        // outlives it.
        parts.avatarDataSO = &AvatarDataSO::Shipped();
        auto* popup = chrome.root->AddComponent<AvatarPopup>();
        popup->SetMainUI(chrome.panel);
        popup->SetParts(std::move(parts));
        return chrome.root;
    };
}
