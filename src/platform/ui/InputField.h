#pragma once

#include <string>

#include "platform/object/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text box. A click focuses it and opens the platform's text input (the on-screen
// keyboard on a phone); typed text is appended, Backspace removes the last character, Enter or
// a press elsewhere ends the edit. The placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerDownHandler, public IPointerClickHandler {
  public:
    static constexpr float CARET_BLINK = 0.5f;  // seconds on, seconds off

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // 0: no limit. Counted in characters, not bytes.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

  private:
    void Append(std::string_view typed);
    void Backspace();
    void Refresh();

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    uint64_t _pressFrame = 0;
    float _blink = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
};

}  // namespace engine
