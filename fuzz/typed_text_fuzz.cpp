// Text the player types into a one-line field, in any bytes a keyboard, a paste or an on-screen
// keyboard may send, mixed with Backspace and Enter: the field edits it, the profile stores it as
// the player's name, and the canvas draws it, in the field and as the wrapped, outlined name tag.
#include <cstdlib>

#include "FuzzInput.h"
#include "game/cosmetics/ProfileData.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/Utf8.h"

using namespace engine;

namespace {

constexpr float kDt = 1 / 60.f;
constexpr Vec2 kFieldAt{540, 960};
// Input bytes that stand for keys rather than text.
constexpr char kBackspace = '\x01';
constexpr char kEnter = '\x02';

struct Screen {
    Engine engine;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* nameTag = nullptr;

    Screen() {
        SetStore(std::make_unique<MemoryKeyValueStore>());
        RenderSystem::Current().SetRenderer(std::make_unique<NullRenderer>(PixelSize{1080, 1920}));
        UIEventSystem::Current();
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        auto* box = Rect("field", canvas, kFieldAt, {500, 100});
        box->GetGameObject().AddComponent<Image>();
        field = box->GetGameObject().AddComponent<InputField>();
        label = Rect("text", &box->GetGameObject(), {250, 50}, {480, 90})
                    ->GetGameObject()
                    .AddComponent<Text>();
        field->SetTextComponent(label);
        nameTag = Rect("tag", canvas, {540, 400}, {300, 120})->GetGameObject().AddComponent<Text>();
        nameTag->SetWrap(true);
        nameTag->SetOutline(Color::Hex(0x3B2A20), 4);
    }
    // `at` is measured from the parent's lower left corner.
    RectTransform* Rect(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
        GameObject* o = engine.CreateObject(name, &parent->GetTransform());
        auto* rect = o->AddComponent<RectTransform>();
        rect->Place({0, 0}, {0.5f, 0.5f}, at, size);
        return rect;
    }
    void Press(Key key) {
        Input::InjectKeyDown(key);
        engine.Step(kDt);
        Input::InjectKeyUp(key);
    }
    void Focus() {
        const Vec2 at{kFieldAt.x, 1920 - kFieldAt.y};
        Input::InjectPointerDown(at);
        engine.Step(kDt);
        Input::InjectPointerUp(at);
        engine.Step(kDt);
    }
};

// The name as the profile keeps it: what was typed, cut on a character boundary within the
// limits, and drawn the same however often it is cleaned for a label.
std::string StoredName(std::string_view typed) {
    ProfileData::SetUserName(typed);
    const std::string stored = ProfileData::UserName();
    if (typed.empty()) {
        if (stored != ProfileData::DEFAULT_NAME) std::abort();
    } else if (stored.size() > ProfileData::MAX_NAME_BYTES ||
               utf8::CharacterCount(stored) > ProfileData::MAX_NAME_CHARACTERS ||
               typed.substr(0, stored.size()) != stored) {
        std::abort();
    }
    const std::string shown = ProfileData::DisplayName(stored);
    if (ProfileData::DisplayName(shown) != shown) std::abort();
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Screen screen;
    engine::QuietLog quiet;
    if (size == 0) return 0;
    const std::string input = fuzz::Text(data + 1, size - 1);
    screen.field->SetText("");
    screen.field->SetCharacterLimit(data[0] % 24);
    screen.Focus();
    if (!screen.field->IsFocused()) std::abort();
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find_first_of(std::string_view("\x01\x02", 2), start);
        if (end == std::string::npos) end = input.size();
        Input::InjectText(std::string_view(input).substr(start, end - start));
        screen.engine.Step(kDt);
        if (end == input.size()) break;
        if (input[end] == kBackspace) screen.Press(Key::Backspace);
        // Enter ends the edit; typing goes on in the field taken up again at once, since a
        // click per Enter would cost more frames than the typing itself.
        if (input[end] == kEnter) {
            screen.Press(Key::Enter);
            screen.field->ActivateInputField();
        }
        start = end + 1;
    }
    // Text past a frame's room comes in later frames; all of it reaches the field before the
    // next input clicks it.
    while (Input::QueuedEvents() > 0) screen.engine.Step(kDt);
    // A name from elsewhere (an older build, a hand-edited profile) may hold any bytes at all.
    StoredName(input);
    screen.nameTag->SetText(StoredName(screen.field->GetText()) + "\n" + input);
    screen.engine.Step(kDt);
    screen.field->DeactivateInputField();
    screen.engine.Step(kDt);
    return 0;
}
