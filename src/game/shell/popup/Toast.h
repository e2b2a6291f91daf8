#pragma once

#include <string>

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// A short message that pops, rises and fades, then destroys itself. Real time throughout.
class Toast : public engine::Component, public WiredParts {
  public:
    void SetParts(engine::Text* text, engine::CanvasGroup* canvasGroup);
    void ShowToast(const std::string& mess, float height, float time);

    std::vector<std::string> MissingParts() const override;
    void OnDestroy() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    float _duration = 3;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

// A dark pill with one line of white text, centred where it is placed.
engine::Template ToastTemplate();
