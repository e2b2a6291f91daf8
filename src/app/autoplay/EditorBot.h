#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

class LevelEditor;

namespace app {

// The bot in the level editor: builds a small level by pointer from nothing (three triple
// trays, two kinds), waits for the proof, saves it, and has the level tools check the saved
// file. Quits the engine when done; the exit code says whether every step passed.
class EditorBot : public engine::Component {
  public:
    void Update() override;
    static int ExitCode();

  private:
    enum class Phase { Build, Prove, Save, Check, Done };
    // Queues a tap at a screen point; false when there is no such point.
    bool Tap(std::optional<engine::Vec2> at, const char* what);
    void Fail(const char* what);
    void Build(LevelEditor& editor);

    Phase _phase = Phase::Build;
    size_t _step = 0;
    int _wait = 0;
    int _frames = 0;
};

}  // namespace app
