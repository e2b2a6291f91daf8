#pragma once

#include "platform/object/Component.h"

// In a level played from the editor: spawns the level as it left the editor, and goes back to
// the editor with its Edit button or Escape.
class EditorPlay : public engine::Component {
  public:
    void Start() override;
    void Update() override;
    static void BackToEditor();
};
