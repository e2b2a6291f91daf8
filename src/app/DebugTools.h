#pragma once

#include <string>

#include "platform/object/Component.h"

namespace app {

// In --debug runs: the L key opens the level picker.
class DebugKeys : public engine::Component {
  public:
    static constexpr char LEVEL_PICKER_KEY = 'l';
    void Update() override;
};

// --show PATH: opens the popup at that resource path over the scene once it has started.
class ShowPopupOnStart : public engine::Component {
  public:
    explicit ShowPopupOnStart(std::string path) : _path(std::move(path)) {}
    void Start() override;

  private:
    std::string _path;
};

}  // namespace app
