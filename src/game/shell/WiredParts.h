#pragma once

#include <string>
#include <vector>

// A component whose template must hand it parts (labels, buttons, panels). It names the ones
// left unset, so a template that forgets one fails its test instead of a player's tap.
class WiredParts {
  public:
    virtual ~WiredParts() = default;
    virtual std::vector<std::string> MissingParts() const = 0;
};

// Appends `name` to `missing` when `part` reads as nothing.
template <class T>
void RequirePart(std::vector<std::string>& missing, const T& part, const char* name) {
    if (!part) missing.emplace_back(name);
}
