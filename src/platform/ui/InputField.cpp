#include "platform/ui/InputField.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CharacterCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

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
    _focused = false;
    SetTextInput(false);
    Refresh();
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerDown(const PointerEventData&) {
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

void InputField::Append(std::string_view typed) {
    std::string next = _text;
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        while (i + len < typed.size() && IsContinuation(typed[i + len])) ++len;
        const bool control = static_cast<unsigned char>(typed[i]) < 0x20;
        if (!control && (_characterLimit == 0 || CharacterCount(next) < _characterLimit))
            next.append(typed.substr(i, len));
        i += len;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (_text.empty()) return;
    std::string next = _text;
    while (!next.empty() && IsContinuation(next.back())) next.pop_back();
    if (!next.empty()) next.pop_back();
    SetText(std::move(next));
}

void InputField::Refresh() {
    const bool caretOn = _focused && static_cast<int>(_blink / CARET_BLINK) % 2 == 0;
    if (Text* text = _textComponent.Get()) text->SetText(caretOn ? _text + "|" : _text);
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_text.empty() && !_focused);
}

}  // namespace engine
