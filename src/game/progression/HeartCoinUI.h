#pragma once

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AvatarDataSO;
class GameButton;

// The bar with the player's hearts, the time until the next heart comes back, and coins. The
// heart button sells a heart while hearts are missing. The avatar and name are optional and
// left out where a screen has no profile to show.
class HeartCoinUI : public engine::Component, public WiredParts {
  public:
    static constexpr float REFRESH_INTERVAL = 1;

    // What the template wires up; the heart and settings buttons may be null.
    struct Parts {
        engine::Text* heartCountTxt = nullptr;
        engine::Text* heartTimeTxt = nullptr;
        engine::Text* coinCountTxt = nullptr;
        GameButton* heartBtn = nullptr;
    };
    void SetParts(const Parts& parts);
    // The screen's avatar picture and name label, shown at once and whenever the avatar is saved.
    void SetProfile(engine::Image* avatar, engine::Text* userNameTxt,
                    const AvatarDataSO* avatarData);
    // For a screen that counts the coins up itself.
    void SetDisableAutoUpdateCoin(bool disable) { _disableAutoUpdateCoin = disable; }

    void OnClickHeart();

    std::vector<std::string> MissingParts() const override;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void UpdateCoin();
    void UpdateHeart();
    void UpdateAvatar();
    engine::Routine RedrawLoop();

    engine::Ref<engine::Text> _heartCountTxt, _heartTimeTxt, _coinCountTxt;
    engine::Ref<GameButton> _heartBtn;
    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Text> _userNameTxt;
    const AvatarDataSO* _avatarData = nullptr;
    bool _disableAutoUpdateCoin = false;
};

// Hearts on the left, coins on the right, on a full-width strip `height` tall.
engine::Template HeartCoinUITemplate(float height = 100);
