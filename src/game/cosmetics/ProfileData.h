#pragma once

#include <string>
#include <string_view>

// The player's avatar (a place in the avatar pictures) and name, in the store under "AvatarId"
// and "UserName".
class ProfileData {
  public:
    static constexpr const char* AVATAR_KEY = "AvatarId";
    static constexpr const char* USER_NAME_KEY = "UserName";
    static constexpr const char* DEFAULT_NAME = "UserName";
    // What a name may hold: enough for any real name, little enough for every label and row.
    static constexpr int MAX_NAME_CHARACTERS = 16;
    static constexpr size_t MAX_NAME_BYTES = 4 * MAX_NAME_CHARACTERS;

    static int AvatarId();
    // Announces AVATAR_CHANGE on every write.
    static void SetAvatarId(int id);

    // An empty name reads back as the default.
    static std::string UserName();
    // The name the player chose; empty while they have none, so a field shows its placeholder.
    static std::string ChosenName();
    // Stored as typed, but never past the length above (cut on a character boundary).
    static void SetUserName(std::string_view name);

    // A name as the labels draw it: bytes that are no UTF-8 become U+FFFD, control, line and
    // direction characters are left out, and a name past the length ends in an ellipsis.
    static std::string DisplayName(std::string_view name);
};
