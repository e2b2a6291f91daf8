#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AvatarDataSO;
class GameButton;

// The player's card: avatar and name, the number of skewers collected, the way to the avatar
// popup and to the gallery.
class ProfilePopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Profile";
    static constexpr const char* COUNT_FORMAT = "Total Skewers Collected: {0}";

    struct Parts {
        GameButton* avatarButton = nullptr;
        engine::Text* userNameTxt = nullptr;
        engine::Text* skewerCollectedCount = nullptr;
        GameButton* galleryBtn = nullptr;
        GameButton* closeBtn = nullptr;
        engine::Image* avatar = nullptr;
        const AvatarDataSO* avatarData = nullptr;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    engine::Text* UserNameText() const { return _userNameTxt.Get(); }
    engine::Text* SkewerCollectedCount() const { return _skewerCollectedCount.Get(); }
    engine::Image* Avatar() const { return _avatar.Get(); }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    engine::Ref<GameButton> _avatarButton, _galleryBtn, _closeBtn;
    engine::Ref<engine::Text> _userNameTxt, _skewerCollectedCount;
    engine::Ref<engine::Image> _avatar;
    const AvatarDataSO* _avatarData = nullptr;
};

engine::Template ProfilePopupTemplate();
