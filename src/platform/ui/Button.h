#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

// A clickable UI control. A press while interactable raises OnPress and shows the pressed state;
// the release raises OnRelease; a click (release over the same button) raises OnClick when the
// button is interactable at that moment.
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    UIEvent<>& OnClick() { return _onClick; }
    UIEvent<>& OnPress() { return _onPress; }
    UIEvent<>& OnRelease() { return _onRelease; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

  private:
    UIEvent<> _onClick;
    UIEvent<> _onPress;
    UIEvent<> _onRelease;
};

}  // namespace engine
