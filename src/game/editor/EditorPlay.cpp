/*
 * Passes the address of the session's played stage to the StageManager once at the start, then
 * watches for Escape each frame. Without a session or a stage manager, nothing is spawned.
 */
#include "game/editor/EditorPlay.h"

#include "game/board/StageManager.h"
#include "game/editor/EditorScenes.h"
#include "game/editor/EditorSession.h"
#include "game/shell/popup/UIManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"

void EditorPlay::Start() {
    EditorSession* session = EditorSession::Current();
    StageManager* stage = StageManager::Instance();
    if (session && stage) stage->SpawnStageByData(&session->played);
}

void EditorPlay::Update() {
    // While a popup is showing, Escape does not leave the scene.
    const UIManager* ui = UIManager::Instance();
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !(ui && ui->IsShowingPopup()))
        BackToEditor();
}

void EditorPlay::BackToEditor() {
    engine::Engine::Current().LoadSceneAsync(EDITOR_SCENE);
}
