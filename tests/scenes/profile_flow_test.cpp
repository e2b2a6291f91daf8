/*
 * Walks from the home screen's top bar through the profile popup to the avatar popup and checks
 * what is picked, saved and shown. A picked avatar or typed name stays in the avatar popup until
 * Save writes it to ProfileData, from where the top bar and the profile popup take it. Saving
 * closes the popup, and passes through an interstitial only when the avatar itself has changed.
 * The later part runs one test over names that are far too long, malformed or full of control
 * characters, and checks both the limits on what is stored and the text that is shown.
 */
#include <ostream>
#include <string>
#include <string_view>

#include "game/cosmetics/AvatarDataSO.h"
#include "game/cosmetics/AvatarPopup.h"
#include "game/cosmetics/GalleryData.h"
#include "game/cosmetics/GalleryView.h"
#include "game/cosmetics/ProfileData.h"
#include "game/cosmetics/ProfilePopup.h"
#include "game/progression/HeartCoinUI.h"
#include "game/progression/UserData.h"
#include "game/shell/popup/Toast.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "shell_fixture.h"

using namespace engine;

namespace {

// The home screen's top bar, the profile popup behind its avatar, and the avatar popup.
class ProfileFlowTest : public ShellTest {
  protected:
    void SetUp() override {
        UserData::SetCurrentLevel(3);
        StartApp(Scene::HOME);
        // Looked up after the app has started. A failed assertion in SetUp makes gtest skip the
        // test body, so the tests can use the pointer unchecked.
        ads = HalvaneSDK::MediationManager::Instance();
        ASSERT_NE(ads, nullptr);
    }

    GameObject* TopBar() { return &engine_.FindFirstObjectOfType<HeartCoinUI>()->GetGameObject(); }
    template <class T>
    T* Part(GameObject* root, std::string_view name) {
        // Returns the first component of type T whose object has that name, or null. BarAvatar and
        // BarName use the result directly, so they need the home screen's top bar to be there.
        for (T* part : root->GetComponentsInChildren<T>())
            if (part->GetGameObject().Name() == name) return part;
        return nullptr;
    }
    std::string BarAvatar() { return Part<Image>(TopBar(), "Avatar")->GetSprite()->Name(); }
    std::string BarName() { return Part<Text>(TopBar(), "UserName")->GetText(); }

    ProfilePopup* OpenProfile() {
        Press(Button("Profile"));
        Seconds(0.5f);
        EXPECT_EQ(TopPopup(), "Profile(Clone)");
        return UIManager::Instance()->GetCurrentPopup()->GetComponent<ProfilePopup>();
    }
    AvatarPopup* OpenAvatar() {
        ProfilePopup* profile = OpenProfile();
        // The search is limited to the profile popup, since the top bar has a part named "Avatar"
        // as well.
        Press(Button("Avatar", &profile->GetGameObject()));
        Seconds(0.5f);
        EXPECT_EQ(TopPopup(), "Avatar(Clone)");
        // The profile popup is hidden, not closed, while the avatar popup stands over it.
        EXPECT_FALSE(profile->GetGameObject().ActiveSelf());
        return UIManager::Instance()->GetCurrentPopup()->GetComponent<AvatarPopup>();
    }
    void Pick(AvatarPopup* popup, int id) {
        // The options are indexed by avatar id, and the button sits somewhere below the option's
        // own object.
        Press(popup->AvatarOptions()[static_cast<size_t>(id)]
                  ->GetGameObject()
                  .GetComponentInChildren<GameButton>());
    }
    void Save(AvatarPopup* popup) { Press(Button("Save", &popup->GetGameObject())); }
    void Close(GameObject* popup) {
        Press(Button("Close", popup));
        Seconds(1);
    }
    // Types as a paste would: the field is tapped, then the text arrives, a little each frame.
    void Type(AvatarPopup* popup, std::string_view text) {
        InputField* field = popup->UsernameField();
        // The field may already hold a saved name, and the new text would otherwise be added to
        // it.
        field->SetText("");
        auto* rect = field->GetGameObject().GetComponent<RectTransform>();
        const Vec2 at = rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
        Input::InjectPointerDown(at);
        Frame();
        Input::InjectPointerUp(at);
        Frame();
        // Injected text goes to the field that has the focus, so without it the name would be
        // lost. The assertion leaves Type only, and the calling test goes on.
        ASSERT_TRUE(field->IsFocused());
        Input::InjectText(text);
        // Long enough for the names of ten thousand characters, as the text comes in bit by bit.
        Seconds(4);
    }

    HalvaneSDK::MediationManager* ads = nullptr;
};

TEST_F(ProfileFlowTest, AFreshProfileShowsPictureZeroTheDefaultNameAndTheCollectedSkewers) {
    const std::string first = AvatarDataSO::Shipped().Avatars.front();
    EXPECT_EQ(BarAvatar(), first);
    EXPECT_EQ(BarName(), "UserName");
    ProfilePopup* profile = OpenProfile();
    EXPECT_EQ(profile->Avatar()->GetSprite()->Name(), first);
    EXPECT_EQ(profile->UserNameText()->GetText(), "UserName");
    EXPECT_EQ(profile->SkewerCollectedCount()->GetText(), "Total Skewers Collected: 24");

    // A kind collected twice counts twice.
    GalleryData::AddSkewerUnlock(30);
    GalleryData::AddSkewerUnlock(30);
    // The total is read from a popup opened anew: 24 at first, and 26 after kind 30 was added
    // twice.
    Close(&profile->GetGameObject());
    profile = OpenProfile();
    EXPECT_EQ(profile->SkewerCollectedCount()->GetText(), "Total Skewers Collected: 26");

    Press(Button("Gallery", &profile->GetGameObject()));
    Seconds(0.5f);
    auto* book = engine_.FindFirstObjectOfType<GalleryView>();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->GetGameObject().ActiveInHierarchy());
}

TEST_F(ProfileFlowTest, OnlyASavedNewAvatarGoesThroughAnInterstitialOnClose) {
    // Requests are compared with this starting count, so those made earlier don't matter.
    const int before = ads->InterstitialRequests();
    AvatarPopup* popup = OpenAvatar();
    Pick(popup, 3);
    EXPECT_EQ(popup->CurrentAvatarId(), 3);
    // The outline follows the pick at once, while the done mark stays on avatar 0, the saved one.
    EXPECT_TRUE(popup->AvatarOptions()[3]->IsOutlined());
    EXPECT_TRUE(popup->AvatarOptions()[0]->IsDone());
    Close(&popup->GetGameObject());
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(ProfileData::AvatarId(), 0) << "picked, never saved";
    EXPECT_EQ(ads->InterstitialRequests(), before);

    // The same avatar saved with a new name is no change of avatar.
    popup = OpenAvatar();
    EXPECT_EQ(popup->CurrentAvatarId(), 0) << "the unsaved pick is forgotten";
    EXPECT_TRUE(popup->AvatarOptions()[0]->IsOutlined());
    Type(popup, "Mina");
    Save(popup);
    EXPECT_EQ(ProfileData::UserName(), "Mina");
    EXPECT_EQ(BarName(), "Mina");
    Seconds(1);  // Save closed it
    // Something was saved here, but the avatar was 0 before and after, so no advert is due.
    EXPECT_EQ(ads->InterstitialRequests(), before);

    popup = OpenAvatar();
    Pick(popup, 5);
    Save(popup);
    // Ids index the list from 0, so id 5 is its sixth entry.
    const std::string fifth = AvatarDataSO::Shipped().Avatars[5];
    EXPECT_EQ(ProfileData::AvatarId(), 5);
    EXPECT_EQ(BarAvatar(), fifth) << "the top bar follows at once";
    EXPECT_TRUE(popup->AvatarOptions()[5]->IsDone());
    EXPECT_FALSE(popup->AvatarOptions()[0]->IsDone());
    Seconds(1);  // Save closed it
    EXPECT_EQ(ads->InterstitialRequests(), before + 1);
    EXPECT_EQ(TopPopup(), "") << "hidden once the advert answered";

    ProfilePopup* profile = OpenProfile();
    EXPECT_EQ(profile->Avatar()->GetSprite()->Name(), fifth);
    EXPECT_EQ(profile->UserNameText()->GetText(), "Mina");
}

// A new player's field is empty under the default name, so typing writes a name rather than
// adding to "UserName"; Save says so and closes.
TEST_F(ProfileFlowTest, TheDefaultNameIsThePlaceholderAndSaveConfirmsAndCloses) {
    AvatarPopup* popup = OpenAvatar();
    EXPECT_EQ(popup->UsernameField()->GetText(), "");
    Type(popup, "Tester");
    Save(popup);
    EXPECT_EQ(ProfileData::UserName(), "Tester");
    const auto* toast = engine_.FindFirstObjectOfType<Toast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetGameObject().GetComponentInChildren<Text>()->GetText(),
              AvatarPopup::SAVED_TOAST);
    Seconds(1);
    EXPECT_EQ(TopPopup(), "");
    popup = OpenAvatar();
    EXPECT_EQ(popup->UsernameField()->GetText(), "Tester");
}

TEST_F(ProfileFlowTest, AnEmptyNameIsStoredEmptyAndReadsBackAsTheDefault) {
    AvatarPopup* popup = OpenAvatar();
    popup->UsernameField()->SetText("");
    Save(popup);
    // The fallback "none" tells a stored empty name from a key that was never written. The default
    // name is put in on reading and not stored.
    EXPECT_EQ(Store().GetString(ProfileData::USER_NAME_KEY, "none"), "");
    EXPECT_EQ(ProfileData::UserName(), "UserName");
    EXPECT_EQ(BarName(), "UserName");
}

// ---- Names no keyboard should be able to break anything with

bool HasHiddenCharacters(std::string_view text) {
    // The index moves on by the length of each sequence, so the loop relies on SequenceLength
    // giving at least 1 for broken bytes too.
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8::SequenceLength(text, i);
        // In UTF-8 a byte of 0x80 or above can't stand alone, so a length of 1 here means a
        // malformed sequence was let through.
        if (length == 1 && static_cast<unsigned char>(text[i]) >= 0x80) return true;
        const char32_t c = utf8::Decode(text, i, length);
        // Besides the control characters below 0x20 and from 0x7F to 0x9F this looks for U+202E,
        // which reverses the direction of the text after it and could disturb the line around the
        // name.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x202E) return true;
        i += length;
    }
    return false;
}

// One hostile name. `what` also becomes part of the test's name, so it must be unique and free of
// spaces, and `wellFormed` is false when the bytes are not valid UTF-8.
struct NameCase {
    const char* what;
    std::string typed;
    bool wellFormed = true;
};

// Found by gtest through the argument's type. It prints the short label where the default could
// dump thousands of bytes into the log.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.what;
}

std::string Repeat(std::string_view piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

class HostileNameTest : public ProfileFlowTest, public testing::WithParamInterface<NameCase> {};

TEST_P(HostileNameTest, IsStoredCutAsTypedAndShownAsPlainShortText) {
    const std::string& typed = GetParam().typed;
    AvatarPopup* popup = OpenAvatar();
    Type(popup, typed);
    // Read before Save, as the stored name is compared with what the field had kept, not with what
    // was typed.
    const std::string kept = popup->UsernameField()->GetText();
    ASSERT_FALSE(kept.empty());
    Save(popup);
    const std::string stored = Store().GetString(ProfileData::USER_NAME_KEY);
    EXPECT_LE(utf8::CharacterCount(stored), ProfileData::MAX_NAME_CHARACTERS);
    EXPECT_LE(stored.size(), ProfileData::MAX_NAME_BYTES);
    // Two limits apply, one on characters and one on bytes, since a character can take up to four
    // bytes and a short name may still be a long one in memory.
    EXPECT_EQ(stored,
              utf8::Cut(kept, ProfileData::MAX_NAME_CHARACTERS, ProfileData::MAX_NAME_BYTES));
    // As typed: what the field keeps is the typed text, less the control characters it refuses
    // and with bytes that are no text made into U+FFFD on the way in.
    std::string printable;
    // The cast matters where char is signed: a byte such as 0x80 would be negative there and be
    // dropped as a control character. The escape, line breaks and tab of the control case fall out
    // here, leaving a text that starts with "[2J".
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20) printable += c;
    // Malformed names are left out, because their replaced bytes no longer match the typed ones.
    // For the others only the beginning is compared, as the field may hold less than was typed.
    if (GetParam().wellFormed) {
        EXPECT_EQ(printable.compare(0, kept.size(), kept), 0);
    }

    // Written past the field (an old profile, a damaged one), it is still shown safely.
    for (const std::string& name : {stored, typed}) {
        // Writing to the store directly goes round both the field's filter and the cut made by
        // Save.
        Store().SetString(ProfileData::USER_NAME_KEY, name);
        // Sets the avatar to the one already saved, so that the top bar reads the profile again
        // with no other change.
        ProfileData::SetAvatarId(ProfileData::AvatarId());
        for (const std::string& shown :
             {BarName(), ProfileData::DisplayName(ProfileData::UserName())}) {
            // A shown name may be one character longer than a stored one is allowed to be.
            EXPECT_LE(utf8::CharacterCount(shown), ProfileData::MAX_NAME_CHARACTERS + 1);
            EXPECT_FALSE(HasHiddenCharacters(shown)) << shown;
        }
    }
    Seconds(1);  // Save closed it
    ProfilePopup* profile = OpenProfile();
    EXPECT_FALSE(HasHiddenCharacters(profile->UserNameText()->GetText()));
    // A wide name has to become smaller on its one line instead of running onto a second.
    EXPECT_TRUE(profile->UserNameText()->ShrinkToFit());
    EXPECT_FALSE(profile->UserNameText()->Wrap());
    Seconds(0.5f);
}

// The last argument names each case after its label. gtest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameTest,
    testing::Values(
        NameCase{"TenThousandLetters", std::string(10000, 'W')},
        NameCase{"TenThousandContinuationBytes", std::string(10000, '\x80'), false},
        NameCase{"InvalidUtf8", Repeat("\xFF\xC3\x28\xE2\x82\xED\xA0\x80 ", 40), false},
        NameCase{"ControlCharacters",
                 "\x1B[2J\r\n\t\x7F\xC2\x85\xE2\x80\xAE" + std::string(20, '\b')},
        NameCase{"LettersOfManyScriptsAndEmoji",
                 Repeat("Ли李ש\xF0\x9F\x8D\xA2\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3", 30)}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
