/*
 * Reads and writes the avatar and name straight in the key-value store and keeps no copy in
 * memory. Names are handled twice: SetUserName limits what is stored, and DisplayName builds a
 * cleaned, shortened string for drawing without touching the stored one.
 */
#include "game/cosmetics/ProfileData.h"

#include "core/EventManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Utf8.h"

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";

// Characters that move or break the line, or turn the text's direction, instead of showing.
bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C || c == 0xFEFF;
}

}  // namespace

int ProfileData::AvatarId() {
    return engine::Store().GetInt(AVATAR_KEY, 0);
}

void ProfileData::SetAvatarId(int id) {
    engine::Store().SetInt(AVATAR_KEY, id);
    // Sent after the write, so a listener that calls AvatarId gets the new id.
    EventManager::EmitEvent(EventManager::EVENT_TYPE::AVATAR_CHANGE);
}

std::string ProfileData::UserName() {
    std::string name = engine::Store().GetString(USER_NAME_KEY, DEFAULT_NAME);
    return name.empty() ? DEFAULT_NAME : name;
}

std::string ProfileData::ChosenName() {
    std::string name = engine::Store().GetString(USER_NAME_KEY);
    // A player who typed the default name also counts as having chosen none.
    return name == DEFAULT_NAME ? std::string() : name;
}

void ProfileData::SetUserName(std::string_view name) {
    engine::Store().SetString(USER_NAME_KEY,
                              engine::utf8::Cut(name, MAX_NAME_CHARACTERS, MAX_NAME_BYTES));
}

std::string ProfileData::DisplayName(std::string_view name) {
    std::string shown;
    int characters = 0;
    for (size_t i = 0; i < name.size();) {
        const size_t length = engine::utf8::SequenceLength(name, i);
        const char32_t c = engine::utf8::Decode(name, i, length);
        // A lone byte of 0x80 or above is not a character in UTF-8, so length 1 is well formed
        // only for ASCII.
        const bool wellFormed = length > 1 || static_cast<unsigned char>(name[i]) < 0x80;
        // The hidden test counts only for well-formed characters; a broken byte is always shown as
        // the replacement, whatever it decodes to.
        if (!IsHidden(c) || !wellFormed) {
            // Checked only when another visible character is due: a name of 16 stays whole, even
            // with hidden characters after it, and a 17th visible one is replaced by the ellipsis.
            if (characters == MAX_NAME_CHARACTERS) {
                shown.append(ELLIPSIS);
                break;
            }
            shown.append(wellFormed ? name.substr(i, length) : REPLACEMENT);
            ++characters;
        }
        i += length;
    }
    return shown;
}
