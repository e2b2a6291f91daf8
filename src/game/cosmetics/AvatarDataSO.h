#pragma once

#include <string>
#include <vector>

// The avatar pictures the player picks from; an avatar id is a place in the list.
class AvatarDataSO {
  public:
    std::vector<std::string> Avatars;

    // The picture of `id`; a stored id outside the list (a profile from a build with more
    // pictures, or a damaged one) shows the default picture 0.
    const std::string& Avatar(int id) const;

    // The shipped pictures (assets/data/AvatarDataSO.json), read once; a missing or damaged
    // asset leaves one line and the default picture alone.
    static const AvatarDataSO& Shipped();
    // The same from any asset.
    static AvatarDataSO Load(const std::string& assetPath);
};
