/*
 * Keeps an edited string and mirrors it into a text component and a placeholder. A click gives
 * focus, after which Update reads the keys each frame and passes edits through SetText, which
 * stores the string, refreshes the visuals and tells the listeners. Every way of ending the edit
 * goes through DeactivateInputField, so the end event fires once per edit.
 */
#include "platform/ui/InputField.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace engine {
namespace {

// The platform's text input: the keyboard on a phone, composition on a desktop.
void SetTextInput(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace

void InputField::SetText(std::string text) {
    // Unchanged text raises no event, so a listener may write the same value back without looping.
    if (text == _text) return;
    _text = std::move(text);
    Refresh();
    _onValueChanged.Invoke(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    Refresh();
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    _blink = 0;
    SetTextInput(true);
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once.
    _focused = false;
    SetTextInput(false);
    Refresh();
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerDown(const PointerEventData&) {
    // Lets Update tell a press on this field from one elsewhere; a press in the same frame keeps
    // the focus.
    _pressFrame = Engine::Current().GetTime().FrameCount();
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!_focused) return;
    const uint64_t frame = Engine::Current().GetTime().FrameCount();
    if ((Input::GetPointerDown() && _pressFrame != frame) || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(Key::Enter)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    Append(Input::InputString());
    _blink += Engine::Current().GetTime().UnscaledDeltaTime();
    Refresh();
}

// Drops control bytes and whatever exceeds the limit, yet never trims text that is already longer.
// All of the frame's input ends in one SetText, hence at most one change event.
void InputField::Append(std::string_view typed) {
    std::string next = _text;
    int count = utf8::CharacterCount(next);
    // A byte that starts no character counts as one, so no run of them slips past the limit.
    for (size_t i = 0; i < typed.size();) {
        const size_t len = utf8::SequenceLength(typed, i);
        const bool control = static_cast<unsigned char>(typed[i]) < 0x20;
        if (!control && (_characterLimit == 0 || count < _characterLimit)) {
            next.append(typed.substr(i, len));
            ++count;
        }
        i += len;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (_text.empty()) return;
    size_t last = 0;
    // UTF-8 is walked from the front to find where the last character starts: in "aé", three bytes
    // long, that is byte 1, leaving "a".
    for (size_t i = 0; i < _text.size(); i += utf8::SequenceLength(_text, i)) last = i;
    SetText(_text.substr(0, last));
}

void InputField::Refresh() {
    // The caret shows in even half-second spans: a blink time of 0.7 gives 1, so it is hidden. It
    // is added only to the displayed string, never to the stored one.
    const bool caretOn = _focused && static_cast<int>(_blink / CARET_BLINK) % 2 == 0;
    if (Text* text = _textComponent.Get()) text->SetText(caretOn ? _text + "|" : _text);
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_text.empty() && !_focused);
}

}  // namespace engine
