/*
 * Turns keys, pointer presses and button clicks into edits of the session's LevelDocument and
 * shows the result on a real board. An edit changes the document; Update notices by comparing its
 * revision, the plan step, the tray and the row with what was last drawn, then redraws and hands a
 * new revision to the verdict's worker. The board leaves out disabled trays, so DocumentTray and
 * SpawnedTray translate between its indices and the document's. Questions share one dialog, whose
 * answers run later as callbacks. A session must be open before Start.
 */
#include "game/editor/LevelEditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/board/BoardCamera.h"
#include "game/board/BoardTemplates.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/board/TrayController.h"
#include "game/editor/EditorScenes.h"
#include "game/editor/EditorSession.h"
#include "game/shell/widgets/GameButton.h"
#include "levels/edit/PlanSteps.h"
#include "levels/records/ItemDataSO.h"
#include "levels/records/LevelLimits.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"

using namespace engine;

namespace {

// A press that moves this far (world units) drags the tray instead of tapping it.
constexpr float DRAG_START = 0.15f;
// Half the box around a slot point that a tap hits: the skewer's width and most of its height.
constexpr float SLOT_HALF_WIDTH = 0.19f;
// Together the two halves make a box 0.38 wide and 1.2 high around each slot point.
constexpr float SLOT_HALF_HEIGHT = 0.6f;
constexpr float SPIN_SPEED = 360;  // degrees a second
// The cap holds for the level's countdown and for the seconds of a customer order alike.
constexpr int TIME_CAP = LevelLimits::MAX_SECONDS;
constexpr Color ERROR_RED = Color::Hex(0xA8262B);
constexpr Color OK_GREEN = Color::Hex(0x2E7D32);
constexpr Color BROWN = Color::Hex(0x3B2A20);

const char* TypeName(TrayType type) {
    switch (type) {
        case TrayType::Single:
            return "single";
        case TrayType::Double:
            return "double";
        default:
            return "triple";
    }
}

const char* LayerName(ItemShipperOption layer) {
    switch (layer) {
        case ItemShipperOption::FirstLayer:
            return "in front";
        case ItemShipperOption::DeepLayer:
            return "deep";
        default:
            return "any";
    }
}

// Goes through the root canvas, because the rect's centre is in canvas units and callers want
// screen ones. Null when the object, its rect or its canvas is absent.
std::optional<Vec2> CentreOnScreen(const GameObject* object) {
    const auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return std::nullopt;
    return canvas->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
}

}  // namespace

// Must run before Start, which hooks its listeners to the palette and dialog buttons held in these
// parts.
void LevelEditor::SetParts(Parts parts) {
    _parts = std::move(parts);
}

// Usable only while a session is open, since Current() is null otherwise. MayQuit calls Current()
// itself because it also has to answer without a session.
EditorSession& LevelEditor::Session() const {
    return *EditorSession::Current();
}

void LevelEditor::Start() {
    for (auto& [id, button] : _parts.palette)
        button->AddListener([this, kind = id] { PickKind(kind); });
    // Listeners are attached once and know only their button's position. They look the choice up
    // when pressed, so Ask can change the question without touching the listeners.
    for (size_t i = 0; i < _parts.dialog.buttons.size(); ++i)
        _parts.dialog.buttons[i]->AddListener([this, i] {
            if (i >= _choices.size()) return;
            // The answer may ask the next question, which replaces the choices.
            const auto action = _choices[i].action;
            action();
        });
    const auto& errors = Session().OpenErrors();
    if (!errors.empty())
        ShowStatus("Opened as a new level: " + errors.front(), true);
    else
        ShowStatus(Session().File().string());
    Redraw();
    // The flag is cleared before asking, so a later return from play does not ask again. If
    // nothing is unsaved, RequestClose returns true and the program ends here.
    if (Session().askToClose) {
        Session().askToClose = false;
        if (RequestClose()) Engine::Current().Quit();
    }
}

// True lets the program end now. False means the wish to close was turned into a question, or into
// a trip back to the editor scene that will ask it.
bool LevelEditor::MayQuit() {
    EditorSession* session = EditorSession::Current();
    if (!session) return true;
    if (auto* editor = Engine::Current().FindFirstObjectOfType<LevelEditor>())
        return editor->RequestClose();
    // Closed while the level is played: back to the editor, which asks about unsaved edits.
    if (!session->Document().Dirty()) return true;
    // The flag travels in the session, because the LevelEditor that will read it in Start does not
    // exist yet.
    session->askToClose = true;
    Engine::Current().LoadSceneAsync(EDITOR_SCENE);
    return false;
}

// Input comes first, so an edit made in this frame is submitted and drawn in the same frame. While
// a question is open only Escape is read here, which keeps the level from changing behind the
// dialog.
void LevelEditor::Update() {
    EditorSession& s = Session();
    if (!DialogOpen()) {
        HandleKeys();
        HandlePointer();
    } else if (Input::GetKeyDown(Key::Escape)) {
        CloseDialog();
    }
    const int revision = s.Document().Revision();
    // The revision is remembered at once, so a level is handed to the worker once per change and
    // not on every frame.
    if (revision != _submitted) {
        _submitted = revision;
        s.Verdict().Submit(s.Document().Stage(), s.Label(), revision);
    }
    // Handlers such as ShowRow and StepPlan only set session fields; this comparison is what
    // brings their effect onto the board.
    if (revision != _drawnRevision || s.planStep != _drawnStep || s.selectedTray != _drawnTray ||
        s.viewRow != _drawnRow)
        Redraw();
    // The angle wraps at 360 so it stays small however long the editor runs. Unscaled time keeps
    // the spinners turning whatever the game's time scale is.
    _spin = std::fmod(_spin + SPIN_SPEED * Engine::Current().GetTime().UnscaledDeltaTime(), 360.f);
    ShowVerdict();
}

// ---- Drawing

StageDataConfig LevelEditor::Shown() const {
    EditorSession& s = Session();
    const StageDataConfig& level = s.Document().Config();
    // A plan fits only the revision it was found for. When the verdict is older or has no proven
    // plan, the level is shown as edited instead.
    if (s.planStep >= 0) {
        const auto verdict = s.Verdict().Latest();
        if (verdict.Revision == s.Document().Revision() && verdict.Proven())
            return BoardAfter(level, verdict.Plan, s.planStep);
    }
    StageDataConfig shown = level;
    // The tray being edited shows the row picked, its lid lifted.
    if (s.selectedTray >= 0 && s.selectedTray < static_cast<int>(shown.TrayData.size())) {
        // Only the copy loses its advert lid and lock. Without that a lidded tray could not be
        // edited by tapping, as HitTest ignores the slots of a tray blocked by an advert.
        TrayData& tray = shown.TrayData[s.selectedTray];
        tray.IsAds = false;
        tray.BlockSkewerId = -1;
        const int row = std::clamp(s.viewRow, 0, static_cast<int>(tray.RowSkewerDatas.size()) - 1);
        // The rows ahead of the picked one are cut away, so it becomes the front row. With 4 rows
        // and viewRow 2, rows 0 and 1 go and row 2 is drawn first.
        if (row > 0)
            tray.RowSkewerDatas.erase(tray.RowSkewerDatas.begin(),
                                      tray.RowSkewerDatas.begin() + row);
    }
    return shown;
}

// Brings selection, board and texts in line with the document. It can be called directly as well,
// as HandlePointer does to put a dragged tray back when the document did not change.
void LevelEditor::Redraw() {
    EditorSession& s = Session();
    const int trays = s.Document().TrayCount();
    // An undo or a delete can leave the selection past the end. With 3 trays left, index 4 becomes
    // 2; with none left it becomes -1, which means no tray.
    if (s.selectedTray >= trays) s.selectedTray = trays - 1;
    if (const TrayData* tray = s.Document().Tray(s.selectedTray))
        s.viewRow = std::clamp(s.viewRow, 0, static_cast<int>(tray->RowSkewerDatas.size()) - 1);
    else
        s.viewRow = 0;
    // Has to be worked out before the drawn values are overwritten below. Picking another tray or
    // row does not refit, so the camera stays put while the designer looks around.
    const bool refit = _drawnRevision != s.Document().Revision() || _drawnStep != s.planStep;
    _drawnRevision = s.Document().Revision();
    _drawnStep = s.planStep;
    _drawnTray = s.selectedTray;
    _drawnRow = s.viewRow;

    // _shown is what the board is spawned from, and DocumentTray, SpawnedTray, HitTest and
    // CoverSlots read it too. It must therefore be set before the spawn and keep matching the
    // board.
    _shown.Config = Shown();
    _shown.SetName(s.Document().Stage().Name());
    if (StageManager* stage = _parts.stage) {
        stage->SpawnStageByData(&_shown);
        // The board stands still while it is edited: no pop-in on every change.
        for (const auto& tray : stage->Trays()) {
            if (!tray) continue;
            Tweens::Kill(&tray->GetGameObject(), true);
            tray->GetTransform().SetLocalScale({1, 1, 1});
        }
        // No highlight while a plan is stepped through. The lambda gives null when no tray is
        // selected or the selected one is disabled and so not on the board.
        if (s.planStep < 0)
            if (TrayController* selected = stage->Trays().empty() ? nullptr : [&] {
                    const int k = SpawnedTray(s.selectedTray);
                    return k >= 0 ? stage->Trays()[k].Get() : nullptr;
                }())
                selected->SetHighlight(true);
    }
    if (refit && _parts.camera) _parts.camera->Refit();
    // Comes after the spawn, since the covers go onto the items that were just created.
    CoverSlots();
    ShowInfo();
}

// Covered skewers wear their cover in the slots too, so the designer sees which they are.
void LevelEditor::CoverSlots() {
    StageManager* stage = _parts.stage;
    if (!stage) return;
    const auto& config = _shown.Config;
    for (size_t k = 0; k < stage->Trays().size(); ++k) {
        TrayController* tray = stage->Trays()[k].Get();
        // Trays without a document index, under an advert lid or with no current row are passed
        // over, as they have no front row to cover.
        const int t = DocumentTray(static_cast<int>(k));
        if (!tray || t < 0 || tray->IsBlockAds() || tray->CurrentRow() < 0) continue;
        const auto& rows = config.TrayData[t].RowSkewerDatas;
        if (rows.empty()) continue;
        // Items and skewer records are matched by slot number, and an empty slot has no item. Row
        // 0 of _shown is the row in view, because Shown has already cut the rows ahead of it.
        const auto items = tray->GetItemOnTray(true);
        for (size_t i = 0; i < items.size() && i < rows[0].SkewerDatas.size(); ++i)
            if (items[i] && rows[0].SkewerDatas[i].IsSecret) items[i]->ActiveSecret(true);
    }
}

// Also called on its own when only the tool, the kind or the saved state changes, which needs no
// new board.
void LevelEditor::ShowInfo() {
    EditorSession& s = Session();
    const StageDataConfig& c = s.Document().Config();
    if (_parts.title) _parts.title->SetText(s.Label() + (s.Document().Dirty() ? " *" : ""));
    std::string tray = "no tray picked";
    if (const TrayData* t = s.Document().Tray(s.selectedTray)) {
        // Trays and rows count from 1 for the designer and from 0 in the code, so selectedTray 0
        // reads "tray 1".
        tray = fmt::format("tray {} of {}, {}, row {} of {}", s.selectedTray + 1,
                           s.Document().TrayCount(), TypeName(t->Type), s.viewRow + 1,
                           t->RowSkewerDatas.size());
        if (t->IsSkewerLocked()) tray += fmt::format(", locked by {}", t->BlockSkewerId);
        if (t->IsAds) tray += ", advert lid";
    }
    const std::string time = c.LimitData.Type == LimitType::Time
                                 ? fmt::format("{} s", static_cast<int>(c.LimitData.LimitValue))
                                 : std::string("no countdown");
    std::string orders = "no customers";
    const auto& details = c.ShipperData.ShipperDataDetails;
    if (!details.empty()) {
        const auto& last = details.back();
        // Only the last order is described, the one that the order buttons change. Two kinds from
        // any layer could read "1 order, last 2 kinds any in 60 s, after 50 %".
        orders = fmt::format("{} order{}, last {} kind{} {} in {} s, after {} %", details.size(),
                             details.size() == 1 ? "" : "s", last.ItemAmount,
                             last.ItemAmount == 1 ? "" : "s", LayerName(last.Layer), last.Second,
                             c.ShipperData.PercentMergedItem);
    }
    std::string mode = s.coverTool ? "cover tool" : fmt::format("kind {}", s.paletteKind);
    // A plan step takes the place of the tool, because taps do not edit while a plan is shown.
    if (s.planStep >= 0) mode = fmt::format("plan step {}", s.planStep);
    if (_parts.info)
        _parts.info->SetText(fmt::format("{} | {} | {} | {}", tray, time, orders, mode));
    // The frame takes over the button's anchored position unchanged, so the two line up only when
    // both are measured from the same origin.
    if (_parts.paletteFrame)
        for (const auto& [id, button] : _parts.palette)
            if (id == s.paletteKind)
                if (auto* frame = _parts.paletteFrame->GetComponent<RectTransform>())
                    if (auto* cell = button->GetGameObject().GetComponent<RectTransform>())
                        frame->SetAnchoredPosition(cell->AnchoredPosition());
}

// Runs every frame, as the worker's results arrive in parts: record checks, then the plan with its
// lid and difficulty lines, and the fairness games, each with its own done flag.
void LevelEditor::ShowVerdict() {
    EditorSession& s = Session();
    const auto r = s.Verdict().Latest();
    // Results for an earlier revision count as not done, so after an edit the lines go back to
    // their waiting texts.
    const bool current = r.Revision == s.Document().Revision();
    // Fills one verdict line and turns its spinner until that part is done. A scene with fewer
    // lines, or lines without text or spinner, is accepted.
    auto line = [&](size_t i, bool done, const std::string& text, Color color = BROWN) {
        if (i >= _parts.verdict.size()) return;
        auto& v = _parts.verdict[i];
        if (v.text) {
            v.text->SetText(done ? text : text.empty() ? "" : text);
            v.text->SetColor(color);
        }
        if (v.spinner) {
            v.spinner->SetActive(!done);
            v.spinner->GetTransform().SetLocalRotation(-_spin);
        }
    };
    const bool checks = current && r.ChecksDone;
    std::string checkText = "Checking the level's records...";
    if (checks) {
        if (r.ChecksPassed) {
            checkText = "Record checks pass";
        } else {
            checkText.clear();
            // At most three messages are listed and the rest are counted: 5 messages give three
            // lines and "... and 2 more".
            for (size_t i = 0; i < r.Checks.size() && i < 3; ++i)
                checkText += (i ? "\n" : "") + r.Checks[i];
            if (r.Checks.size() > 3)
                checkText += fmt::format("\n... and {} more", r.Checks.size() - 3);
        }
    }
    line(0, checks, checkText, checks && !r.ChecksPassed ? ERROR_RED : BROWN);

    const bool plan = current && r.PlanDone;
    std::string planLine = "Looking for a plan...";
    Color planColor = BROWN;
    if (plan) {
        if (r.Proven()) {
            planLine = fmt::format("Plan in {} moves{}", r.Plan.size(),
                                   r.Shortest ? "" : " (maybe not the shortest)");
            // Step 0 is the board before the first move, so step 1 is described by Steps[0].
            if (s.planStep >= 0)
                planLine += s.planStep == 0 ? " - at the start"
                                            : fmt::format(" - step {}: {}", s.planStep,
                                                          r.Steps[s.planStep - 1]);
            planColor = OK_GREEN;
        } else {
            // Undecided means the search stopped without an answer, which is not the same as
            // finding that there is no plan.
            planLine = r.Outcome == StageSolver::Status::Undecided
                           ? "No plan found: the search gave up"
                           : "No plan";
            planColor = ERROR_RED;
        }
    }
    line(1, plan, planLine, planColor);
    // Lid, difficulty and fairness mean something only for a proven plan, so without one these
    // lines show a dash.
    line(2, plan,
         !plan         ? "Advert lids..."
         : !r.Proven() ? "-"
         : r.NeedsLid  ? "Needs an advert lid opened"
                       : "No advert lid needed");
    line(3, plan,
         !plan        ? "Difficulty..."
         : r.Proven() ? fmt::format("Difficulty {:.1f}", r.Score)
                      : "-");
    const bool fair = current && r.FairDone;
    std::string fairText = "Playing fairness games...";
    if (fair)
        fairText = !r.Proven()
                       ? "-"
                       : fmt::format("Fairness: won {} of {} in time ({:.0f} %), {} hidden skewers",
                                     r.Fair.WinsInTime, r.Fair.Games, 100 * r.Fair.WinRate(),
                                     r.Fair.HiddenSkewers);
    // WinRate is a fraction: 0.25 is shown as "25 %".
    line(4, fair, fairText);
}

void LevelEditor::ShowStatus(const std::string& text, bool error) {
    if (!_parts.status) return;
    _parts.status->SetText(text);
    _parts.status->SetColor(error ? ERROR_RED : OK_GREEN);
}

// ---- Pointer and keys

Vec3 LevelEditor::PointerWorld() const {
    // Without a main camera the raw pointer position is returned, so callers get a value in either
    // case.
    const Camera* cam = Camera::Main();
    const Vec2 p = Input::PointerPosition();
    return cam ? cam->ScreenToWorldPoint({p.x, p.y, 0}) : Vec3{p.x, p.y, 0};
}

// Counts the enabled trays until it meets the wanted one. With trays A, B (disabled) and C, board
// index 1 gives document index 2. An index the board does not have gives -1.
int LevelEditor::DocumentTray(int spawned) const {
    const auto& trays = _shown.Config.TrayData;
    for (int t = 0, k = 0; t < static_cast<int>(trays.size()); ++t)
        if (!trays[t].Disable && k++ == spawned) return t;
    return -1;
}

// The reverse of DocumentTray: the board index is the number of enabled trays ahead of this one. A
// disabled or unknown tray gives -1, which callers must check before indexing the board.
int LevelEditor::SpawnedTray(int tray) const {
    const auto& trays = _shown.Config.TrayData;
    if (tray < 0 || tray >= static_cast<int>(trays.size()) || trays[tray].Disable) return -1;
    int k = 0;
    for (int t = 0; t < tray; ++t) k += trays[t].Disable ? 0 : 1;
    return k;
}

// Only the selected tray is drawn from viewRow on; the others show their front row, so a tap on
// them means row 0.
int LevelEditor::DocumentRow(int tray) const {
    return tray == Session().selectedTray ? Session().viewRow : 0;
}

// A slot wins over a tray's body: it returns at once, even if an earlier tray's body was already
// hit. Among bodies that overlap, the tray whose centre is nearest to the pointer wins. Slot -1
// stands for the body.
std::optional<LevelEditor::Press> LevelEditor::HitTest(Vec3 world) const {
    StageManager* stage = _parts.stage;
    if (!stage) return std::nullopt;
    std::optional<Press> body;
    float nearest = 1e9f;
    for (size_t k = 0; k < stage->Trays().size(); ++k) {
        TrayController* tray = stage->Trays()[k].Get();
        const int t = DocumentTray(static_cast<int>(k));
        if (!tray || t < 0) continue;
        // A tray under an advert lid or with no current row has no slots to tap, but its body can
        // still be picked and dragged.
        const bool open = !tray->IsBlockAds() && tray->CurrentRow() >= 0;
        const auto points = tray->SkewerTrayPoints();
        for (size_t i = 0; open && i < points.size(); ++i) {
            const Vec3 p = points[i]->GetTransform().Position();
            if (std::abs(world.x - p.x) <= SLOT_HALF_WIDTH &&
                std::abs(world.y - p.y) <= SLOT_HALF_HEIGHT)
                return Press{t, static_cast<int>(i), world, tray->GetTransform().Position()};
        }
        // The bounds are given around the tray's own origin, so they are moved to where the tray
        // stands on the board.
        Rect box = scenes::TrayBounds(_shown.Config.TrayData[t].Type);
        const Vec3 at = tray->GetTransform().Position();
        box.x += at.x;
        box.y += at.y;
        if (!box.Contains({world.x, world.y})) continue;
        const float d = std::hypot(world.x - at.x, world.y - at.y);
        if (d < nearest) {
            nearest = d;
            body = Press{t, -1, world, at};
        }
    }
    return body;
}

// One press goes through three stages: down finds what was hit, holding may turn it into a drag,
// and release either moves the tray or counts as a tap.
void LevelEditor::HandlePointer() {
    EditorSession& s = Session();
    if (Input::GetPointerDown()) {
        _press.reset();
        // The press was cleared just above, so a press that starts on the UI never reaches the
        // board, even if the pointer is released over a tray.
        if (UIEventSystem::IsPointerOverUI()) return;
        _press = HitTest(PointerWorld());
        // A press on the empty board drops the selection, except during a plan, where the
        // selection is kept for later.
        if (!_press && s.planStep < 0) s.selectedTray = -1;
        return;
    }
    if (!_press) return;
    const Vec3 world = PointerWorld();
    const Vec3 delta = world - _press->start;
    if (Input::GetPointer()) {
        // The distance is measured in a straight line: moving 0.1 both ways is about 0.14 and
        // still a tap, 0.12 both ways is about 0.17 and a drag. Once begun, a drag stays one even
        // if the pointer comes back.
        if (!_press->dragging && std::hypot(delta.x, delta.y) >= DRAG_START && s.planStep < 0)
            _press->dragging = true;
        // Looked up again on each frame, since a redraw during the press spawns the trays anew.
        const int k = SpawnedTray(_press->tray);
        if (_press->dragging && k >= 0 && _parts.stage &&
            k < static_cast<int>(_parts.stage->Trays().size()))
            if (TrayController* tray = _parts.stage->Trays()[k].Get())
                tray->GetTransform().SetPosition(_press->trayStart + Vec3{delta.x, delta.y, 0});
        return;
    }
    if (Input::GetPointerUp()) {
        // The press is copied and cleared before acting on it, so nothing is left over for the
        // next frame.
        const Press press = *_press;
        _press.reset();
        if (press.dragging) {
            s.selectedTray = press.tray;
            // Dragging moved only the tray on the board. The document still holds the old
            // position, and the whole movement is added to it as one edit.
            const Vec3 at = s.Document().Tray(press.tray)->WorldPosition;
            // When the document reports no change, the revision stays the same and Update would
            // not redraw, so the tray is put back here.
            if (!Edit(s.Document().MoveTray(press.tray, at + Vec3{delta.x, delta.y, 0}))) Redraw();
            return;
        }
        OnTap(press);
    }
}

// A tap on a slot of another tray selects that tray and edits the slot in one go. While a plan is
// shown, taps do nothing.
void LevelEditor::OnTap(const Press& press) {
    EditorSession& s = Session();
    if (s.planStep >= 0) return;
    // The other tray was showing its front row when it was tapped, so viewRow must be 0 before
    // DocumentRow is asked below.
    if (press.tray != s.selectedTray) {
        s.selectedTray = press.tray;
        s.viewRow = 0;
    }
    if (press.slot < 0) return;
    LevelDocument& doc = s.Document();
    const int row = DocumentRow(press.tray);
    const auto& skewer = doc.Tray(press.tray)->RowSkewerDatas[row].SkewerDatas[press.slot];
    if (s.coverTool) {
        if (skewer.IsEmpty()) {
            ShowStatus("A cover needs a skewer under it", true);
            return;
        }
        // Tapping a covered skewer takes the cover off again.
        Edit(doc.SetSecret(press.tray, row, press.slot, !skewer.IsSecret));
        return;
    }
    // Tapping a skewer of the picked kind removes it, with -1 for an empty slot; any other kind is
    // replaced by the picked one.
    Edit(doc.SetSkewer(press.tray, row, press.slot,
                       skewer.ID == s.paletteKind ? -1 : s.paletteKind));
}

void LevelEditor::HandleKeys() {
    EditorSession& s = Session();
    if (Input::GetKeyDown(Key::Undo)) Undo();
    if (Input::GetKeyDown(Key::Redo)) Redo();
    if (Input::GetKeyDown(Key::Save)) Save();
    if (Input::GetKeyDown(Key::Delete)) DeleteTray();
    // Escape leaves the plan first, and only a second press asks to close the editor.
    if (Input::GetKeyDown(Key::Escape)) {
        if (s.planStep >= 0)
            s.planStep = -1;
        else if (RequestClose())
            Engine::Current().Quit();
    }
    if (Input::GetKeyDown(Key::Up)) ShowRow(-1);
    if (Input::GetKeyDown(Key::Down)) ShowRow(1);
    if (Input::GetKeyDown(Key::Left)) PickKind(s.paletteKind - 1);
    if (Input::GetKeyDown(Key::Right)) PickKind(s.paletteKind + 1);
    // Typed characters tell upper from lower case: r adds a row and R removes one.
    for (char c : Input::InputString()) {
        switch (c) {
            case '1':
                AddTray(TrayType::Single);
                break;
            case '2':
                AddTray(TrayType::Double);
                break;
            case '3':
                AddTray(TrayType::Triple);
                break;
            case 't':
                CycleTrayType();
                break;
            case 'l':
                ToggleLock();
                break;
            case 'a':
                ToggleAds();
                break;
            case 'c':
                ToggleCoverTool();
                break;
            case 'r':
                AddRow();
                break;
            case 'R':
                RemoveRow();
                break;
            case '+':
                StepTime(10);
                break;
            case '-':
                StepTime(-10);
                break;
            case 'o':
                AddOrder();
                break;
            case 'p':
                Play();
                break;
            case 'n':
                StepPlan(1);
                break;
            case 'b':
                StepPlan(-1);
                break;
            default:
                break;
        }
    }
}

// ---- Edits

bool LevelEditor::Edit(bool changed) {
    // The document has already been changed when this runs, as the call is made in the argument. A
    // real change ends the plan view, whose steps belong to the earlier revision, and clears the
    // status line. Callers report a refusal after this call.
    EditorSession& s = Session();
    if (changed) {
        s.planStep = -1;
        ShowStatus("");
    }
    return changed;
}

void LevelEditor::AddTray(TrayType type) {
    EditorSession& s = Session();
    if (!Edit(s.Document().AddTray(type))) {
        ShowStatus(fmt::format("A level holds at most {} trays", LevelLimits::MAX_TRAYS), true);
        return;
    }
    // The new tray is taken to be the last one, and selecting it lets the designer fill it at
    // once.
    s.selectedTray = s.Document().TrayCount() - 1;
    s.viewRow = 0;
}

void LevelEditor::DeleteTray() {
    EditorSession& s = Session();
    // Without this the selection would pass to the tray that moves into the freed index.
    if (Edit(s.Document().DeleteTray(s.selectedTray))) s.selectedTray = -1;
}

// Goes from triple to double to single and back to triple.
void LevelEditor::CycleTrayType() {
    EditorSession& s = Session();
    const TrayData* tray = s.Document().Tray(s.selectedTray);
    if (!tray) return;
    const TrayType next = tray->Type == TrayType::Triple   ? TrayType::Double
                          : tray->Type == TrayType::Double ? TrayType::Single
                                                           : TrayType::Triple;
    Edit(s.Document().SetTrayType(s.selectedTray, next));
}

void LevelEditor::ToggleLock() {
    EditorSession& s = Session();
    const TrayData* tray = s.Document().Tray(s.selectedTray);
    if (!tray) return;
    // The picked kind is the lock: choosing the same kind again unlocks the tray with -1, while
    // another kind replaces the lock.
    const int id = tray->BlockSkewerId == s.paletteKind ? -1 : s.paletteKind;
    Edit(s.Document().SetLock(s.selectedTray, id));
}

void LevelEditor::ToggleAds() {
    EditorSession& s = Session();
    const TrayData* tray = s.Document().Tray(s.selectedTray);
    if (tray) Edit(s.Document().SetAds(s.selectedTray, !tray->IsAds));
}

void LevelEditor::ToggleCoverTool() {
    Session().coverTool = !Session().coverTool;
    ShowInfo();
}

// Stops at the first and last row instead of wrapping round. Update draws the new row.
void LevelEditor::ShowRow(int step) {
    EditorSession& s = Session();
    const TrayData* tray = s.Document().Tray(s.selectedTray);
    if (!tray) return;
    s.viewRow = std::clamp(s.viewRow + step, 0, static_cast<int>(tray->RowSkewerDatas.size()) - 1);
}

void LevelEditor::AddRow() {
    EditorSession& s = Session();
    // Moves the view to the last row, where the new one is expected.
    if (Edit(s.Document().AddRow(s.selectedTray)))
        s.viewRow = static_cast<int>(s.Document().Tray(s.selectedTray)->RowSkewerDatas.size()) - 1;
}

void LevelEditor::RemoveRow() {
    EditorSession& s = Session();
    // Shows the row ahead of the removed one: after removing row 2 the view is on row 1, and after
    // removing row 0 it stays at 0.
    if (Edit(s.Document().RemoveRow(s.selectedTray, s.viewRow)))
        s.viewRow = std::max(0, s.viewRow - 1);
}

void LevelEditor::StepTime(int seconds) {
    EditorSession& s = Session();
    const auto& limit = s.Document().Config().LimitData;
    // A level without a time limit counts as 0, so the first step up gives 10 seconds. A step down
    // never goes below 0.
    const int now = limit.Type == LimitType::Time ? static_cast<int>(limit.LimitValue) : 0;
    Edit(s.Document().SetTimeLimit(std::clamp(now + seconds, 0, TIME_CAP)));
}

void LevelEditor::AddOrder() {
    // A new order starts with two kinds from any layer in 60 seconds; the order buttons then
    // change it.
    Edit(Session().Document().AddOrder({2, 60, ItemShipperOption::Random}));
}

void LevelEditor::RemoveOrder() {
    LevelDocument& doc = Session().Document();
    Edit(doc.RemoveOrder(static_cast<int>(doc.Config().ShipperData.ShipperDataDetails.size()) - 1));
}

void LevelEditor::CycleOrderKinds() {
    LevelDocument& doc = Session().Document();
    const auto& orders = doc.Config().ShipperData.ShipperDataDetails;
    if (orders.empty()) return;
    // Works on a copy, since the document hands its orders out as const and records a change only
    // through SetOrder.
    ShipperDataDetail last = orders.back();
    // Kinds 1 to 3 from anywhere, then from the front slots, then from deep rows.
    if (last.ItemAmount < 3) {
        ++last.ItemAmount;
    } else {
        last.ItemAmount = 1;
        // Wrapping by 3 relies on the layers having the values 0 to 2. Three kinds from one layer
        // are followed by one kind from the next, so nine presses come back to the start.
        last.Layer = static_cast<ItemShipperOption>((static_cast<int>(last.Layer) + 1) % 3);
    }
    Edit(doc.SetOrder(static_cast<int>(orders.size()) - 1, last));
}

void LevelEditor::StepOrderSeconds(int seconds) {
    LevelDocument& doc = Session().Document();
    const auto& orders = doc.Config().ShipperData.ShipperDataDetails;
    if (orders.empty()) return;
    ShipperDataDetail last = orders.back();
    // An order always keeps at least 10 seconds: stepping 15 down by 10 gives 10, not 5.
    last.Second = std::clamp(last.Second + seconds, 10, TIME_CAP);
    Edit(doc.SetOrder(static_cast<int>(orders.size()) - 1, last));
}

void LevelEditor::StepCustomerShare() {
    LevelDocument& doc = Session().Document();
    const int now = doc.Config().ShipperData.PercentMergedItem;
    // Goes up in tens and starts over: 90 gives 100, and 100 gives 0.
    Edit(doc.SetCustomerShare(now >= 100 ? 0 : now + 10));
}

void LevelEditor::PickKind(int id) {
    EditorSession& s = Session();
    if (_parts.palette.empty()) return;
    // The ends of the palette serve as limits, so its entries must be in ascending order of kind.
    // The arrow keys stop at the ends rather than wrap.
    const int first = _parts.palette.front().first, last = _parts.palette.back().first;
    s.paletteKind = std::clamp(id, first, last);
    // Picking a kind means placing skewers again, so the cover tool is switched off.
    s.coverTool = false;
    ShowInfo();
}

void LevelEditor::Undo() {
    if (Edit(Session().Document().Undo())) return;
    ShowStatus("Nothing to undo", true);
}

void LevelEditor::Redo() {
    if (Edit(Session().Document().Redo())) return;
    ShowStatus("Nothing to redo", true);
}

// Steps run from -1, which is editing, through 0, the untouched board, to the number of moves.
// From -1 a step forward shows the start; from 0 a step back returns to editing.
void LevelEditor::StepPlan(int step) {
    EditorSession& s = Session();
    const auto r = s.Verdict().Latest();
    // A plan found for an earlier revision would be replayed on a level it does not fit.
    if (r.Revision != s.Document().Revision() || !r.Proven()) {
        ShowStatus("No plan to step through yet", true);
        return;
    }
    const int next = s.planStep + step;
    s.planStep = next < 0 ? -1 : std::min(next, static_cast<int>(r.Plan.size()));
}

void LevelEditor::Play() {
    EditorSession& s = Session();
    if (s.Document().TrayCount() == 0) {
        ShowStatus("Add a tray before playing", true);
        return;
    }
    // The copy is kept in the session because it has to outlive this scene; EditorPlay spawns the
    // level from it.
    s.played = s.Document().Stage();
    s.played.SetName(s.Document().Stage().Name());
    // Back from play, the editor opens on the level itself and not in the middle of a plan.
    s.planStep = -1;
    Engine::Current().LoadSceneAsync(EDITOR_PLAY_SCENE);
}

// ---- Files

void LevelEditor::SaveThen(const std::function<void()>& next) {
    // `next` runs only after a successful write. A failed write or a cancelled question drops it,
    // so closing or listing does not go ahead with an unsaved level.
    EditorSession& s = Session();
    // The answer can come many frames later, so the lambda holds `next` by value and looks the
    // session up afresh.
    auto write = [this, next](bool overwrite) {
        const std::string problem = Session().Save(overwrite);
        if (!problem.empty()) {
            ShowStatus(problem, true);
            return;
        }
        ShowStatus("Saved " + Session().File().string());
        ShowInfo();
        if (next) next();
    };
    if (!s.NeedsOverwriteConsent()) {
        write(false);
        return;
    }
    Ask(fmt::format("{} was not opened by the editor. Write over it?", s.File().string()),
        {{"Write", "ui/button_red",
          [this, write] {
              // The dialog is closed before the write, because `next` may open a question of its
              // own, and closing afterwards would hide it.
              CloseDialog();
              write(true);
          }},
         {"Cancel", "ui/button_blue", [this] { CloseDialog(); }}});
}

void LevelEditor::Save() {
    SaveThen({});
}

void LevelEditor::OpenListDialog() {
    EditorSession& s = Session();
    // The list names a file, so unsaved edits are written first. A new level with no edits gets
    // past this check, and AddToList then asks for it to be saved.
    if (s.Document().Dirty() || s.NeedsOverwriteConsent()) {
        SaveThen([this] { ShowListDialog(); });
        return;
    }
    ShowListDialog();
}

void LevelEditor::ShowListDialog() {
    EditorSession& s = Session();
    const auto entries = s.ListEntries(s.list);
    const int size = static_cast<int>(entries.size());
    // A negative index or one past the end means the end. With 5 entries, -1 becomes 5 and reads
    // "as level 6", and this also keeps the lookup of the entry ahead within range.
    if (s.listIndex < 0 || s.listIndex > size) s.listIndex = size;
    const std::string after =
        s.listIndex == 0 ? "first"
                         : fmt::format("after {} ({})", s.listIndex, entries[s.listIndex - 1]);
    // Wraps a change so that the dialog is built again with it. The list is then read from disk
    // anew and the index checked once more, which is why +1 needs no upper limit.
    auto again = [this](const std::function<void(EditorSession&)>& change) {
        return [this, change] {
            change(Session());
            ShowListDialog();
        };
    };
    Ask(fmt::format("Put {} in {} as level {}, {}", s.Label(), s.list, s.listIndex + 1, after),
        {{"List", "ui/button_blue", again([](EditorSession& e) {
              e.list = e.list == "allStages2" ? "allStages" : "allStages2";
              // The two lists can differ in length, so the place goes back to the end.
              e.listIndex = -1;
          })},
         {"-10", "ui/button_blue",
          again([](EditorSession& e) { e.listIndex = std::max(0, e.listIndex - 10); })},
         {"-1", "ui/button_blue",
          again([](EditorSession& e) { e.listIndex = std::max(0, e.listIndex - 1); })},
         {"+1", "ui/button_blue", again([](EditorSession& e) { ++e.listIndex; })},
         {"Add", "ui/button_green",
          [this] {
              CloseDialog();
              EditorSession& e = Session();
              const std::string problem = e.AddToList(e.list, e.listIndex);
              if (problem.empty())
                  ShowStatus(
                      fmt::format("{} is level {} of {}", e.Label(), e.listIndex + 1, e.list));
              else
                  ShowStatus(problem, true);
          }},
         {"Cancel", "ui/button_red", [this] { CloseDialog(); }}});
}

// True means the caller may quit now. False means a question is on screen and its answer will
// quit, or not; an open question is never replaced by this one.
bool LevelEditor::RequestClose() {
    EditorSession& s = Session();
    if (!s.Document().Dirty()) return true;
    if (DialogOpen()) return false;
    Ask(fmt::format("{} has unsaved edits. Save them before closing?", s.Label()),
        {{"Save", "ui/button_green",
          [this] {
              CloseDialog();
              // Quits only if the save went through; otherwise the error stays in the status line
              // and the editor stays open.
              SaveThen([] { Engine::Current().Quit(); });
          }},
         {"Discard", "ui/button_red",
          [this] {
              CloseDialog();
              Engine::Current().Quit();
          }},
         {"Cancel", "ui/button_blue", [this] { CloseDialog(); }}});
    return false;
}

// ---- Dialog

void LevelEditor::Ask(const std::string& message, std::vector<Choice> choices) {
    // Does not wait for an answer: it stores the choices, shows the dialog and returns, and the
    // listeners from Start run the action picked. Asking while a dialog is open replaces its
    // question.
    auto& d = _parts.dialog;
    if (!d.root) return;
    _choices = std::move(choices);
    d.message->SetText(message);
    for (size_t i = 0; i < d.buttons.size(); ++i) {
        GameButton* button = d.buttons[i];
        // Choice i belongs to button i and spare buttons are hidden. The dialog needs as many
        // buttons as the longest question has choices, which is six for the level list.
        const bool used = i < _choices.size();
        button->GetGameObject().SetActive(used);
        if (!used) continue;
        if (auto* label = button->GetGameObject().GetComponentInChildren<Text>())
            label->SetText(_choices[i].caption);
        if (auto* face = button->GetGameObject().GetComponent<Image>())
            face->SetSprite(_choices[i].sprite);
    }
    d.root->SetActive(true);
}

void LevelEditor::CloseDialog() {
    // Only hides the dialog. _choices is left as it is, so it does not show whether a question is
    // open; DialogOpen does.
    if (_parts.dialog.root) _parts.dialog.root->SetActive(false);
}

bool LevelEditor::DialogOpen() const {
    return _parts.dialog.root && _parts.dialog.root->ActiveSelf();
}

GameButton* LevelEditor::DialogButton(const std::string& caption) const {
    // The choices of the last question remain after closing, so a caption could match without this
    // check.
    if (!DialogOpen()) return nullptr;
    for (size_t i = 0; i < _choices.size() && i < _parts.dialog.buttons.size(); ++i)
        if (_choices[i].caption == caption) return _parts.dialog.buttons[i];
    return nullptr;
}

// ---- Where things are

std::optional<Vec2> LevelEditor::SlotOnScreen(int tray, int slot) const {
    // Tray numbers here are the document's. Null comes back for a disabled tray, one that is not
    // on the board or a slot it does not have.
    const int k = SpawnedTray(tray);
    const Camera* cam = Camera::Main();
    if (k < 0 || !cam || !_parts.stage || k >= static_cast<int>(_parts.stage->Trays().size()))
        return std::nullopt;
    TrayController* t = _parts.stage->Trays()[k].Get();
    if (!t) return std::nullopt;
    const auto points = t->SkewerTrayPoints();
    if (slot < 0 || slot >= static_cast<int>(points.size())) return std::nullopt;
    const Vec3 p = cam->WorldToScreenPoint(points[slot]->GetTransform().Position());
    return Vec2{p.x, p.y};
}

// Gives the point where the tray's origin stands on the screen, under the same conditions as
// SlotOnScreen.
std::optional<Vec2> LevelEditor::TrayOnScreen(int tray) const {
    const int k = SpawnedTray(tray);
    const Camera* cam = Camera::Main();
    if (k < 0 || !cam || !_parts.stage || k >= static_cast<int>(_parts.stage->Trays().size()))
        return std::nullopt;
    TrayController* t = _parts.stage->Trays()[k].Get();
    if (!t) return std::nullopt;
    const Vec3 p = cam->WorldToScreenPoint(t->GetTransform().Position());
    return Vec2{p.x, p.y};
}

std::optional<Vec2> LevelEditor::KindOnScreen(int id) const {
    for (const auto& [kind, button] : _parts.palette)
        if (kind == id) return CentreOnScreen(&button->GetGameObject());
    return std::nullopt;
}

std::optional<Vec2> LevelEditor::ToolOnScreen(const std::string& caption) const {
    // An open question covers the tools.
    if (DialogOpen()) {
        // While a question is open only its buttons are found, and a tool's caption gives null
        // unless a choice carries the same one.
        GameButton* button = DialogButton(caption);
        return button ? CentreOnScreen(&button->GetGameObject()) : std::nullopt;
    }
    for (const auto& [name, button] : _parts.tools)
        if (name == caption) return CentreOnScreen(&button->GetGameObject());
    return std::nullopt;
}
