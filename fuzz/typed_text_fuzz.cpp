// Text the player types into a one-line field, in any bytes a keyboard, a paste or an on-screen
// keyboard may send, mixed with Backspace and Enter: the field edits it, the profile stores it as
// the player's name, and the canvas draws it, in the field and as the wrapped, outlined name tag.
#include <algorithm>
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
#include "platform/ui/TextCache.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/Utf8.h"

using namespace engine;

namespace {

constexpr float kDt = 1 / 60.f;
constexpr Vec2 kFieldAt{540, 960};
// A quarter of the layout's 1080 x 1920: the same layout and code, with a sixteenth of the
// pixels to fill, which is what a drawn input mostly costs under the address checks.
constexpr float kScale = 0.25f;
constexpr PixelSize kScreen{static_cast<int>(1080 * kScale), static_cast<int>(1920 * kScale)};
// Input bytes that stand for keys rather than text.
constexpr char kBackspace = '\x01';
constexpr char kEnter = '\x02';
constexpr char kKeys[] = {kBackspace, kEnter};
// A key takes two frames, and the frames, not the text, come to cost most of an input once
// fuzzed inputs fill with keys; past this many the bytes are typed as text, which the field
// has to filter.
constexpr size_t kMaxKeys = 24;
// Typed bytes queued at once: even all replaced by U+FFFD they fill at most four events.
constexpr size_t kPiece = 16;
constexpr size_t kPieceEvents = 4;

struct Screen {
    Engine engine;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* nameTag = nullptr;

    Screen() {
        SetStore(std::make_unique<MemoryKeyValueStore>());
        RenderSystem::Current().SetRenderer(std::make_unique<NullRenderer>(kScreen));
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
    // A tap on the field; the release comes with the first typed text, and the field takes
    // that text as it gains focus.
    void Tap() {
        const Vec2 at = Vec2{kFieldAt.x, 1920 - kFieldAt.y} * kScale;
        Input::InjectPointerDown(at);
        engine.Step(kDt);
        Input::InjectPointerUp(at);
    }
    // Everything is queued as a keyboard would send it, and the frames pass as the input system
    // spreads it out: a frame takes a key's press or release and up to a frame's room of text.
    void Type(std::string_view typed) {
        size_t start = 0;
        for (size_t keys = 0;; ++keys) {
            size_t end = keys < kMaxKeys ? typed.find_first_of(std::string_view(kKeys, 2), start)
                                         : std::string_view::npos;
            if (end == std::string_view::npos) end = typed.size();
            Queue(typed.substr(start, end - start));
            if (end == typed.size()) break;
            const Key key = typed[end] == kBackspace ? Key::Backspace : Key::Enter;
            Room(2);
            Input::InjectKeyDown(key);
            Input::InjectKeyUp(key);
            // Typing goes on in the field taken up again at once, since a click per Enter would
            // cost more frames than the typing itself.
            if (key == Key::Enter) {
                Drain();
                field->ActivateInputField();
            }
            start = end + 1;
        }
        Drain();
    }
    // Text in pieces the queue has room for, cut only before a byte that continues no
    // character, so the pieces read as the whole would.
    void Queue(std::string_view text) {
        while (!text.empty()) {
            size_t n = std::min(text.size(), kPiece);
            while (n > 0 && n < text.size() && (static_cast<uint8_t>(text[n]) & 0xC0) == 0x80) --n;
            if (n == 0) n = std::min(text.size(), kPiece);
            Room(kPieceEvents);
            Input::InjectText(text.substr(0, n));
            text.remove_prefix(n);
        }
    }
    void Room(size_t events) {
        while (Input::QueuedEvents() + events > Input::QUEUE_CAPACITY) engine.Step(kDt);
    }
    void Drain() {
        while (Input::QueuedEvents() > 0) engine.Step(kDt);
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
    screen.nameTag->SetText("");
    screen.field->SetCharacterLimit(data[0] % 24);
    // The field's label is drawn once the typing is done: drawing every start of the text on
    // the way there cost most of an input and reaches no other code.
    screen.label->SetEnabled(false);
    screen.Tap();
    screen.Type(input);
    if (!screen.field->IsFocused()) std::abort();
    screen.label->SetEnabled(true);
    // A name from elsewhere (an older build, a hand-edited profile) may hold any bytes at all.
    StoredName(input);
    screen.field->DeactivateInputField();
    screen.nameTag->SetText(StoredName(screen.field->GetText()) + "\n" + input);
    screen.engine.Step(kDt);
    // Every input leaves the strings as it found them, so the fuzzer sees no growing memory
    // (which it would run the input again to look into) while the fonts keep their glyphs.
    TextCache::Current().Clear();
    return 0;
}
