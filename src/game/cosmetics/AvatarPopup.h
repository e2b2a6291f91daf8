#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

class AvatarDataSO;
class GameButton;

// One picture in the avatar list: an outline while picked, a tick while it is the saved one.
class AvatarOption : public engine::Component, public WiredParts {
  public:
    static constexpr float DONE_TIME = 0.5f;
    static constexpr float DONE_FROM_SCALE = 3;

    struct Parts {
        engine::Image* icon = nullptr;
        engine::Image* doneIcon = nullptr;
        engine::GameObject* outline = nullptr;
        GameButton* btn = nullptr;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    void Init(const std::string& sprite, float rotation, std::function<void()> callback);
    void ShowOutline(bool isActive);
    void ShowDoneIcon(bool isActive);
    bool IsOutlined() const;
    bool IsDone() const;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    engine::Ref<engine::Image> _icon, _doneIcon;
    engine::Ref<engine::GameObject> _outline;
    engine::Ref<GameButton> _btn;
    engine::TweenHandle _effect;
};

// Picks the avatar and edits the name. Save stores both; closing after a new avatar was saved
// goes through an interstitial first.
class AvatarPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Avatar";
    static constexpr const char* SAVED_TOAST = "Profile saved";

    struct Parts {
        engine::Image* icon = nullptr;
        engine::InputField* usernameField = nullptr;
        engine::Template avatarOptionTemplate;
        engine::GameObject* avatarOptionGroup = nullptr;
        GameButton* saveBtn = nullptr;
        GameButton* closeBtn = nullptr;
        const AvatarDataSO* avatarDataSO = nullptr;
    };
    void SetParts(Parts parts);
    std::vector<std::string> MissingParts() const override;

    void Save();
    void Close();

    int CurrentAvatarId() const { return _currentAvatarId; }
    bool IsAvatarChanged() const { return _isAvatarChanged; }
    const std::vector<engine::Ref<AvatarOption>>& AvatarOptions() const { return _avatarOptions; }
    engine::InputField* UsernameField() const { return _usernameField.Get(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void SetCurrentAvatar(int id);
    void UpdateOptionMarks();
    void UpdateIcon();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::InputField> _usernameField;
    engine::Template _avatarOptionTemplate;
    engine::Ref<engine::GameObject> _avatarOptionGroup;
    engine::Ref<GameButton> _saveBtn, _closeBtn;
    const AvatarDataSO* _avatarDataSO = nullptr;
    bool _isAvatarChanged = false;
    int _currentAvatarId = 0;
    std::vector<engine::Ref<AvatarOption>> _avatarOptions;
};

engine::Template AvatarPopupTemplate();
