/*
 * Checks what a player sees and hears while moving skewers: the lit tray, the hop of a tap, the
 * shake of a full tray, and the sparkle and sounds of a merge and a win. Pointer helpers drive the
 * board, frames are run, and the tests read transforms and the calls recorded by a
 * NullAudioDevice. The sound manager belongs to the loaded scene, so AddSounds() has to follow
 * each Play().
 */
#include "game/progression/SettingData.h"
#include "game/shell/SFXManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/particles/ParticleEmitter.h"
#include "stage_fixture.h"

using namespace engine;

namespace {

constexpr int A = 0, B = 1, C = 2, E = -1;
const char* const kSoundNames[] = {"click", "up", "down", "chest", "lose", "merge", "win"};

// A board with a tray with room, an empty tray and a full one, and a sound manager whose
// clips are named, so the test hears which one played.
class FeedbackTest : public StageTest {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<NullAudioDevice>();
        // The raw pointer is taken before the audio system becomes the owner; it holds only as
        // long as that system keeps the device.
        _device = owned.get();
        _engine.GetOrAddSystem<AudioSystem>().SetDevice(std::move(owned));
        Play(MakeStage({MakeTray(TrayType::Triple, {{A, B, E}}, Cell(0)),
                        MakeTray(TrayType::Triple, {{E, E, E}}, Cell(1)),
                        MakeTray(TrayType::Triple, {{A, B, C}}, Cell(2))},
                       {A, B, C}));
        AddSounds();
        Seconds(1);
    }

    // A sound manager in the gameplay scene that is loaded now.
    void AddSounds() {
        SFXManager::Clips sounds;
        for (const char* name : kSoundNames) {
            StereoBuffer silence;
            silence.Resize(silence.sampleRate / 10);
            // Each clip sits behind its own unique_ptr, so the pointers given to a manager stay
            // good when a later AddSounds() makes _clips grow.
            _clips.push_back(std::make_unique<AudioClip>(name, silence));
            sounds.emplace_back(_clips.back().get());
        }
        _engine.CreateObject("SFXManager")->AddComponent<SFXManager>(sounds, SFXManager::Clips{});
    }

    Vec3 Over(int tray) { return Tray(tray).GetTransform().Position() + Vec3{0, kSlotY, 0}; }
    std::vector<int> Lit() {
        std::vector<int> lit;
        for (int k = 0; k < 3; ++k)
            if (Tray(k).IsHighlighted()) lit.push_back(k);
        return lit;
    }
    void Hover(Vec3 world) {
        // A dragged skewer covers about a twelfth of the remaining way each frame, so 40 frames
        // leave roughly 3 percent of it.
        for (int i = 0; i < 40; ++i) MoveTo(world);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> played;
        for (const auto& call : _device->Calls())
            if (call.kind == NullAudioDevice::CallKind::Play) played.push_back(call.clip);
        return played;
    }
    // The volume of the latest play of the clip, or -1 if it was not played, which matches neither
    // volume the tests expect.
    float LastVolume(const std::string& clip) const {
        float volume = -1;
        for (const auto& call : _device->Calls())
            if (call.kind == NullAudioDevice::CallKind::Play && call.clip == clip)
                volume = call.volume;
        return volume;
    }

    NullAudioDevice* _device = nullptr;
    std::vector<std::unique_ptr<AudioClip>> _clips;
};

TEST_F(FeedbackTest, DragLightsOnlyTheTrayThatWouldTakeTheSkewer) {
    ItemController* item = SlotItem(0, 0);
    Press(item->GetTransform().Position());
    EXPECT_TRUE(Lit().empty()) << "nothing is lit before the skewer moves";
    struct Step {
        const char* where;
        Vec3 at;
        std::vector<int> lit;
    };
    // The rows run in order within one drag, so each also checks that the light from the row
    // before went out where it should.
    const Step steps[] = {
        {"its own tray, which keeps a slot for it", Over(0) + Vec3{0, 0.1f, 0}, {0}},
        {"an empty tray", Over(1), {1}},
        {"a full tray", Over(2), {}},
        {"far from every tray", {0, 5, 0}, {}},
        {"the empty tray again", Over(1), {1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.where);
        Hover(step.at);
        EXPECT_EQ(Lit(), step.lit);
    }
    Release(Over(1));
    EXPECT_TRUE(Lit().empty());
    EXPECT_EQ(SlotItem(1, 1), item);
}

// A tap lifts and lets go within a frame or two; the skewer still shows its lift and settles
// back in its slot, so the player sees the tap was taken.
TEST_F(FeedbackTest, ATappedSkewerHopsAndSettlesInItsSlot) {
    ItemController* item = SlotItem(0, 0);
    const Vec3 at = item->GetTransform().Position();
    Press(at);
    Release(at);
    float lift = 1, turn = 0;
    // The peaks are collected over half a second of frames, as a single reading could fall before
    // or after the top of the hop.
    for (int i = 0; i < 30; ++i) {
        lift = std::max(lift, item->GetTransform().LocalScale().x);
        // remainder() folds the angle into -180 to 180, so a turn stored as 350 counts as 10
        // degrees, not 350.
        turn =
            std::max(turn, std::abs(std::remainder(item->GetTransform().LocalRotation(), 360.f)));
        Frames(1);
    }
    EXPECT_GT(lift, 1.15f);
    EXPECT_GT(turn, 10);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(std::remainder(item->GetTransform().LocalRotation(), 360.f), 0, 1e-3f);
    EXPECT_EQ(SlotItem(0, 0), item);
    EXPECT_EQ(Played(), (std::vector<std::string>{"up", "down"}));
}

TEST_F(FeedbackTest, DropOnAFullTrayShakesItThenTheSkewerGoesBack) {
    const Vec3 rest = Tray(2).GetTransform().Position();
    ItemController* item = SlotItem(0, 0);
    DragTo(item, Over(2), 0);
    EXPECT_EQ(Stage().StepCount(), 1);
    // The skewer waits over the tray while it shakes.
    float swing = 0;
    for (int i = 0; i < 12; ++i) {
        swing = std::max(swing, std::abs(Tray(2).GetTransform().Position().x - rest.x));
        Frames(1);
    }
    EXPECT_GT(swing, 0.03f);
    EXPECT_GT(item->GetTransform().LocalPosition().Length(), 1) << "went back before the shake";
    // A second shake during the first still comes to rest where the tray stands.
    Tray(2).Shake();
    Seconds(TrayController::SHAKE_TIME + 0.3f);
    // Had the second shake taken its resting point from the tray in mid-swing, the tray would end
    // up off by that swing.
    EXPECT_NEAR(Vec3::Distance(Tray(2).GetTransform().Position(), rest), 0, 1e-4f);
    EXPECT_EQ(SlotItem(0, 0), item);
    EXPECT_NEAR(item->GetTransform().LocalPosition().Length(), 0, 1e-4f);
    EXPECT_FALSE(item->BlockDrag());
    // A drop that no tray takes goes back at once and shakes nothing.
    DragTo(item, {0, 5, 0}, 0.3f);
    EXPECT_NEAR(item->GetTransform().LocalPosition().Length(), 0, 1e-4f);
}

TEST_F(FeedbackTest, MergeHasItsSoundAndSparkleAndTheWinItsOwnSoundUnderTheSoundSetting) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        SettingData::SetActiveSound(soundOn);
        // Two of the kind lie on tray 1 and one on tray 0, so a single drag merges all three and
        // empties the board.
        Play(MakeStage({MakeTray(TrayType::Triple, {{C, E, E}}, Cell(0)),
                        MakeTray(TrayType::Triple, {{C, C, E}}, Cell(1))},
                       {C}));
        AddSounds();
        Seconds(1);
        ParticleEmitter* sparkle = nullptr;
        for (ParticleEmitter* emitter :
             Tray(1).GetGameObject().GetComponentsInChildren<ParticleEmitter>())
            if (emitter->GetGameObject().Name() == "MergeSparkle") sparkle = emitter;
        ASSERT_NE(sparkle, nullptr);

        DragTo(0, 0, 1, 0);
        EXPECT_FALSE(sparkle->IsPlaying()) << "the merge waits for the skewer to land";
        Seconds(0.28f);  // the merge's quarter-second wait, and the frame it is taken on
        EXPECT_TRUE(sparkle->IsPlaying());
        EXPECT_EQ(Played(), (std::vector<std::string>{"up", "down", "merge"}));
        EXPECT_EQ(Stage().State(), Configs::GameState::OVER);
        // The fanfare follows the chime.
        Seconds(0.35f);
        EXPECT_EQ(Played(), (std::vector<std::string>{"up", "down", "merge", "win"}));
        // With sound off the clips are still played, only at volume 0, so the list of played names
        // is the same in both rounds.
        const float volume = soundOn ? 0.5f : 0;
        EXPECT_FLOAT_EQ(LastVolume("merge"), volume);
        EXPECT_FLOAT_EQ(LastVolume("win"), volume);
        // Played() reads from the start of the record, so the second round needs an empty one.
        _device->ClearCalls();
    }
    // The setting is changed through static calls, so it is put back for tests that run later.
    SettingData::SetActiveSound(true);
}

}  // namespace
