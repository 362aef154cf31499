// Sharing and the social network: the two operations that open addresses, the share sheet's one share at a
// time, the clipboard stand-in with its confirmation, and the answers the network gives.
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/platform/share/ClipboardShareSheet.h"
#include "game/platform/share/ShareToast.h"
#include "game/services/ShareHelper.h"
#include "game/services/ShareUtils.h"
#include "game/services/SocialManager.h"
#include "game/services/UrlEncoding.h"
#include "game/ui/SpecialOfferShareAndUnlockButtonUI.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;

namespace {

// Checks what sharing and the social network do with an address, a text and a callback. Opened
// addresses go to a recording opener, and a share goes to whichever sheet the test installs in
// Platform. ShareUtils allows one share at a time and holds that state until the sheet is
// dismissed and the game has the focus. Callbacks append to answers, so a test can tell no answer,
// one answer and a repeated one apart. The constructor installs the opener before it creates the
// managers and then steps one frame.
class SocialTest : public GameTest {
protected:
    SocialTest() {
        Platform::SetAddresses(opener);
        game = GameManager::Instance();
        social = SocialManager::Instance();
        social->socialHelper = std::make_shared<SocialHelper>();
        Step();
    }
    std::shared_ptr<RecordingAddressOpener> opener = std::make_shared<RecordingAddressOpener>();
    GameManager* game = nullptr;
    SocialManager* social = nullptr;
    std::vector<bool> answers;
    // The callback captures the fixture, so the answers land in the running test's own vector.
    SocialManager::Callback Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
};

TEST_F(SocialTest, LikingWhilePausedReportsOnlyTwoSecondsAfterTheGameResumes) {
    engine::Time::SetTimeScale(0);
    social->LikeOnFacebook(Record());
    EXPECT_EQ(opener->opened, std::vector<std::string>{game->firebaseSettings.Links.SocialPageUrl});
    // Five seconds with the time scale at 0 count for nothing. After resuming, 1.9 seconds is
    // still too early and 2.1 is past the two-second delay.
    StepSeconds(5);
    EXPECT_TRUE(answers.empty()) << "paused: the delay waits";
    engine::Time::SetTimeScale(1);
    StepSeconds(1.9);
    EXPECT_TRUE(answers.empty());
    StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SocialTest, SharingOnTheSecondNetworkOpensItsShareAddressWithTheEncodedDownloadLink) {
    social->ShareOnGooglePlay(Record());
    const LinkInfo& links = game->firebaseSettings.Links;
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0], links.GooglePlaySharerUrl + EncodeUrlComponent(links.StorePageUrl));
    // The line above follows the settings and the encoder, so it would still pass if both changed;
    // this one pins the literal result, with the colon as %3A and each slash as %2F.
    EXPECT_EQ(opener->opened[0], "https://share.example.org/share?url=https%3A%2F%2Fstore.example.com%2Fapps%2Fvelmora");
    // The delay is three seconds here, against two for liking: nothing at 2.9, one answer by 3.1.
    StepSeconds(2.9);
    EXPECT_TRUE(answers.empty());
    StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SocialTest, AnAddressThatCannotBeOpenedReportsFailureAtOnce) {
    // Replaced after the constructor's step, so the call reads the changed setting. The opener
    // refuses the text, and nothing is recorded as opened.
    game->firebaseSettings.Links.SocialPageUrl = "-n javascript:alert(1)";
    social->LikeOnFacebook(Record());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_TRUE(log.Contains("refused to open", engine::LogLevel::Error));
    // Outlasts the two-second delay of a successful like, so a late second answer would show up
    // here.
    StepSeconds(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(SocialTest, TheNetworkNeverLogsInNeverAnswersAndNeverBecomesReady) {
    ShareHelper::ShareURL("a score", Record());  // the settings' share type is that network: it asks to log in
    social->ShareFeedOnFacebook("a feed", Record());
    ShareHelper::InviteFriends(Record());
    // Longer than the delays of two and three seconds seen above, so silence means that no answer
    // was scheduled.
    StepSeconds(10);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(social->IsReady());
    EXPECT_FALSE(social->IsLoggedIn());
    EXPECT_EQ(social->GetFriendInfo("someone"), nullptr);
    // False means the game is hidden behind the overlay: time stops, and it runs again when true
    // comes back.
    social->OnOverlayVisibilityChanged(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    social->OnOverlayVisibilityChanged(true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Keeps the dismissal callback instead of calling it, so the share stays open until the test
// closes it by hand.
class RecordingSheet : public ShareSheet {
public:
    std::vector<ShareRequest> requests;
    std::function<void()> dismiss;
    void Share(const ShareRequest& request, std::function<void()> onDismissed) override {
        requests.push_back(request);
        dismiss = std::move(onDismissed);
    }
};

TEST_F(SocialTest, ASecondShareWhileTheSheetIsOpenDoesNothing) {
    auto sheet = std::make_shared<RecordingSheet>();
    Platform::SetShare(sheet);
    auto* utils = engine::GameObject::Create("Share")->AddComponent<ShareUtils>();
    // Text and link are joined without a separator, so the space at the end of the text is what
    // keeps them apart in the request.
    Invite invite{"Velmora", "I drove 120 m! ", "Play", "https://www.example.org/velmora"};
    EXPECT_TRUE(utils->ShareText(invite));
    EXPECT_FALSE(utils->ShareText(invite));
    ASSERT_EQ(sheet->requests.size(), 1u);
    EXPECT_EQ(sheet->requests[0].subject, "Velmora");
    EXPECT_EQ(sheet->requests[0].text, "I drove 120 m! https://www.example.org/velmora");
    EXPECT_EQ(sheet->requests[0].chooserTitle, "Share your high score");

    engine->NotifyApplicationFocus(false);  // the sheet took the screen
    // Dismissal alone does not end the share. The focus was lost first, so a new share is refused
    // until the focus returns and a couple of frames have passed.
    sheet->dismiss();
    Step(3);
    EXPECT_TRUE(utils->IsSharing()) << "until the game has the focus again";
    EXPECT_FALSE(utils->ShareText(invite));
    engine->NotifyApplicationFocus(true);
    Step(2);
    EXPECT_FALSE(utils->IsSharing());
    EXPECT_TRUE(utils->ShareText(invite));
    EXPECT_EQ(sheet->requests.size(), 2u);
}

TEST_F(SocialTest, TheClipboardSheetCopiesTheTextAndConfirmsInThePlayersLanguage) {
    std::vector<std::string> clipboard;
    Platform::SetShare(std::make_shared<ClipboardShareSheet>([&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    }));
    LocalizationManager* localization = LocalizationManager::Instance();
    // The confirmation is translated when it appears, so the translations must be loaded before
    // sharing.
    ASSERT_TRUE(StepUntil([&] { return localization->IsReady(); }, 1));
    auto* utils = engine::GameObject::Create("Share")->AddComponent<ShareUtils>();
    ASSERT_TRUE(utils->ShareText({"Velmora", "Beat my run: ", "Play", "https://www.example.org/velmora"}));
    EXPECT_EQ(clipboard, std::vector<std::string>{"Beat my run: https://www.example.org/velmora"});
    ShareToast* toast = engine->FindObjectOfType<ShareToast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->messageLabel->text, localization->GetLocalizedString("ui.share.copied"));
    // Guards the check above, which would also pass if the lookup merely returned its key.
    EXPECT_NE(toast->messageLabel->text, "ui.share.copied");
    EXPECT_FALSE(utils->ShareText({"Velmora", "again", "", ""})) << "the confirmation is the open sheet";
    StepSeconds(ClipboardShareSheet::kToastSeconds + 0.1);
    EXPECT_EQ(engine->FindObjectOfType<ShareToast>(), nullptr);
    EXPECT_FALSE(utils->IsSharing());
    // The refused second share did not touch the clipboard either.
    EXPECT_EQ(clipboard.size(), 1u);
}

TEST_F(SocialTest, WithoutAClipboardTheShareEndsAtOnceWithNoConfirmation) {
    // Returning false reports that copying failed. The share still counts as started, so ShareText
    // returns true, but it is over two frames later.
    Platform::SetShare(std::make_shared<ClipboardShareSheet>([](const std::string&) { return false; }));
    auto* utils = engine::GameObject::Create("Share")->AddComponent<ShareUtils>();
    EXPECT_TRUE(utils->ShareText({"Velmora", "text", "", ""}));
    Step(2);
    EXPECT_EQ(engine->FindObjectOfType<ShareToast>(), nullptr);
    EXPECT_FALSE(utils->IsSharing());
}

TEST(UrlEncodingTest, OnlyUnreservedCharactersStay) {
    // Encoding works byte by byte: ü is two bytes in UTF-8 and becomes two escapes. A space turns
    // into %20 and not into a plus sign.
    const std::pair<const char*, const char*> cases[] = {{"abcXYZ019-._~", "abcXYZ019-._~"},
                                                         {"a b&c=d?e#f/g", "a%20b%26c%3Dd%3Fe%23f%2Fg"},
                                                         {"ü", "%C3%BC"},
                                                         {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(EncodeUrlComponent(in), out) << in;
}

}  // namespace

namespace {

TEST_F(SocialTest, TheShareAndUnlockOfferRemovesItselfAtOnce) {
    auto* object = engine::GameObject::Create("Offer");
    // The Ref tests false once its object has been destroyed, whereas the raw pointer would dangle
    // and could not be asked.
    engine::Ref<engine::GameObject> offer(object);
    object->AddComponent<SpecialOfferShareAndUnlockButtonUI>();
    Step();
    EXPECT_FALSE(offer);
}

}  // namespace
