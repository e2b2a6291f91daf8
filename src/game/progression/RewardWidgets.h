#pragma once

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/object/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
class GameButton;

// An icon with an amount under it.
class ItemAmount : public engine::Component {
  public:
    void SetParts(engine::Image* icon, engine::Text* amountTxt);
    void Init(const std::string& icon, const std::string& amount);

  private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _amountTxt;
};

// A button showing a number; a press hands the number to the callback.
class ItemAmountButton : public engine::Component {
  public:
    void SetParts(GameButton* button, engine::Text* amountTxt);
    void Init(int amount, std::function<void(int)> callback);
    int Amount() const { return _amount; }

  private:
    engine::Ref<GameButton> _button;
    engine::Ref<engine::Text> _amountTxt;
    int _amount = 0;
};

// One picture, turned about the axis facing the viewer.
class ItemIcon : public engine::Component {
  public:
    void SetParts(engine::Image* icon) { _icon = engine::Ref<engine::Image>(icon); }
    void SetIcon(const engine::Sprite* sprite, float rotation);

  private:
    engine::Ref<engine::Image> _icon;
};

// A picture at its own size, with its value when there is one.
class PreviewReward : public engine::Component {
  public:
    void SetParts(engine::Image* preview, engine::Text* txtValue);
    void SetInfo(const std::string& preview, int value);
    engine::Image* Preview() const { return _preview.Get(); }

  private:
    engine::Ref<engine::Image> _preview;
    engine::Ref<engine::Text> _txtValue;
};

// The templates the popups copy: an icon over its amount, and a lone icon.
engine::Template ItemAmountTemplate();
engine::Template ItemIconTemplate();
