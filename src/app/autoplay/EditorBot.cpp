/*
 * Drives the level editor through injected pointer taps as a small state machine: build, prove,
 * save, check. Update does at most one thing a turn and pauses after each tap, so the editor can
 * react before the next one. Whatever fails goes through Fail, which ends the run, and success is
 * recorded just at the end of the check.
 */
#include "app/autoplay/EditorBot.h"

#include <cstdio>
#include <iterator>
#include <optional>

#include "game/editor/EditorSession.h"
#include "game/editor/LevelEditor.h"
#include "levels/records/ItemDataSO.h"
#include "levels/rules/LevelCheck.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

using namespace engine;

namespace app {
namespace {

// Starts as failure, so a run that stops before the final check reports 1. It lives outside the
// component because ExitCode is static.
int exitCode = 1;

// Frames between two taps, so each press and release lands on its own frames.
constexpr int TAP_GAP = 4;
// A board that must not take long to prove.
constexpr int PROOF_FRAMES = 60 * 60;

// The level: kinds 0 and 1 mixed over three triple trays with a free slot each.
struct Paint {
    int tray, slot, kind;
};
// Kind 0 and kind 1 each appear three times. The tray numbers count on the three trays that Build
// adds first.
constexpr Paint LEVEL[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {2, 0, 0}, {2, 1, 1}};

LevelEditor* Editor() {
    return Engine::Current().FindFirstObjectOfType<LevelEditor>();
}

}  // namespace

int EditorBot::ExitCode() {
    return exitCode;
}

// A missing point is fatal: it ends the run through Fail, so a caller that gets false has nothing
// left to do.
bool EditorBot::Tap(std::optional<Vec2> at, const char* what) {
    if (!at) {
        Fail(what);
        return false;
    }
    Input::InjectPointerMove(*at);
    Input::InjectPointerDown(*at);
    Input::InjectPointerUp(*at);
    // Update counts this down to 0 before it acts again, so after a tap on one frame the next
    // action comes five frames later.
    _wait = TAP_GAP;
    return true;
}

void EditorBot::Fail(const char* what) {
    std::printf("editor bot: cannot %s\n", what);
    exitCode = 1;
    // Update may still be called after Quit, and this phase makes it return at once.
    _phase = Phase::Done;
    Engine::Current().Quit();
}

// One tap a turn: the trays, then each skewer with its kind picked first.
void EditorBot::Build(LevelEditor& editor) {
    constexpr size_t TRAYS = 3;
    constexpr size_t PAINTS = std::size(LEVEL);
    if (_step < TRAYS) {
        if (Tap(editor.ToolOnScreen("+Triple"), "find +Triple")) ++_step;
        return;
    }
    // Two steps go to each entry of LEVEL, the even one for the kind and the odd one for the slot.
    // Steps 0 to 2 add trays, step 3 picks the kind of entry 0, step 4 places it, and step 14
    // places entry 5. Step 15 gives entry 6, past the end, and moves on to the proof. The return
    // above keeps the unsigned subtraction from wrapping.
    const size_t paint = (_step - TRAYS) / 2;
    if (paint >= PAINTS) {
        _phase = Phase::Prove;
        return;
    }
    const Paint& p = LEVEL[paint];
    const bool pick = (_step - TRAYS) % 2 == 0;
    if (pick ? Tap(editor.KindOnScreen(p.kind), "find a kind in the palette")
             : Tap(editor.SlotOnScreen(p.tray, p.slot), "find a slot"))
        ++_step;
}

void EditorBot::Update() {
    if (_phase == Phase::Done) return;
    if (_wait > 0) {
        --_wait;
        return;
    }
    LevelEditor* editor = Editor();
    EditorSession* session = EditorSession::Current();
    if (!editor || !session) return;
    // Counts turns over all phases and is not reset between them; the pauses after taps and the
    // wait for the editor are left out.
    ++_frames;
    switch (_phase) {
        case Phase::Build:
            Build(*editor);
            return;
        case Phase::Prove: {
            const auto verdict = session->Verdict().Latest();
            // A verdict for an earlier revision says nothing about the finished board, so the bot
            // waits for one that matches the document and has its plan done.
            if (verdict.Revision == session->Document().Revision() && verdict.PlanDone) {
                if (!verdict.Proven()) return Fail("prove the level it built");
                std::printf("editor bot: plan in %zu moves\n", verdict.Plan.size());
                _phase = Phase::Save;
            } else if (_frames > PROOF_FRAMES) {
                Fail("get a verdict in time");
            }
            return;
        }
        case Phase::Save:
            if (Tap(editor->ToolOnScreen("Save"), "find Save")) _phase = Phase::Check;
            return;
        case Phase::Check: {
            // While the document is dirty the save has not gone through, and the editor may be
            // asking whether to overwrite. The question is answered when its button appears;
            // otherwise the wait goes on up to the limit.
            if (session->Document().Dirty()) {
                if (editor->DialogButton("Write"))
                    Tap(editor->ToolOnScreen("Write"), "answer the overwrite question");
                else if (_frames > PROOF_FRAMES)
                    Fail("save the level");
                return;
            }
            auto items = ItemDataSO::Load(AssetPath("data/ItemDataSO.json"));
            const auto valid =
                LevelCheck::Validate(session->File(), items ? &items.Value() : nullptr);
            // Both checks are given the session's file, so they test what was saved and not the
            // document in the editor. Both have to pass for exit code 0.
            const auto solved = LevelCheck::Solve(session->File());
            for (const auto& line : valid.Lines) std::printf("%s\n", line.c_str());
            if (!solved.Lines.empty()) std::printf("%s\n", solved.Lines.front().c_str());
            exitCode = valid.Passed && solved.Passed ? 0 : 1;
            _phase = Phase::Done;
            Engine::Current().Quit();
            return;
        }
        case Phase::Done:
            return;
    }
}

}  // namespace app
