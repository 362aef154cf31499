// The consent exchange at start-up against the stand-in service's possible answers, and its form as a player meets it.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/platform/ConsentFormCard.h"
#include "game/platform/LocalConsentService.h"
#include "game/platform/Platform.h"
#include "game/services/NativeReviewRequest.h"
#include "game/services/UMPManager.h"
#include "tests/game/startup/GameTest.h"

namespace {

using namespace velmora;
using engine::LogLevel;

// Runs the consent exchange between UMPManager and LocalConsentService, first by calling the
// service directly and then through the form card in the game window. A test installs its service
// in Platform before it first asks for the manager, and the following step carries out the
// exchange. The service outlives the manager because the fixture or Platform holds it, so a test
// can still dismiss a form or read counters afterwards. The decision lies in the preference store,
// which is why each fixture deletes its key on construction.
class ConsentTest : public velmora_test::EngineTest {
protected:
    ConsentTest() { engine::PlayerPrefs::DeleteKey(LocalConsentService::kDecisionKey); }  // the stores outlive a test
    // Platform and the fixture share the same object, so the returned reference steers and
    // inspects the very service the manager talks to. Call it before StartExchange().
    LocalConsentService& Use(LocalConsentService::Options options) {
        service = std::make_shared<LocalConsentService>(std::move(options));
        Platform::SetConsent(service);
        return *service;
    }
    UMPManager* StartExchange() {
        UMPManager* manager = UMPManager::Instance();
        Step();
        return manager;
    }
    std::shared_ptr<LocalConsentService> service;
};

TEST_F(ConsentTest, NoFormWhenConsentIsNotRequired) {
    EXPECT_EQ(Platform::Consent().GetConsentStatus(), ConsentStatus::Unknown) << "the shipped stand-in";
    UMPManager* manager = StartExchange();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(Platform::Consent().GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_EQ(manager->_consentForm, nullptr);
    NativeReviewRequest::RequestReview();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ConsentTest, TheFormComesBackUntilThePlayerDecides) {
    LocalConsentService& consent = Use({.required = true});
    UMPManager* manager = StartExchange();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_FALSE(consent.LastRequest().tagForUnderAgeOfConsent);
    EXPECT_EQ(consent.FormsShown(), 1);
    EXPECT_NE(manager->_consentForm, nullptr);
    // Dismissed without a decision. No Step follows, so the count going from 1 to 2 shows that the
    // form is loaded and shown again within this call.
    consent.Dismiss(false);
    EXPECT_EQ(consent.FormsShown(), 2) << "still required: shown again at once";
    consent.Dismiss(true);
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(consent.FormsShown(), 2);
    EXPECT_FALSE(consent.IsFormShowing());
    manager->ResetConsent();
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Unknown);
}

struct FailingStep {
    const char* name;
    LocalConsentService::Options options;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in messages; without it a
// failing case would be shown as raw bytes.
void PrintTo(const FailingStep& s, std::ostream* out) { *out << s.name; }

class ConsentErrorTest : public ConsentTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(ConsentErrorTest, AnErrorIsLoggedAndEndsTheExchange) {
    LocalConsentService& consent = Use(GetParam().options);
    UMPManager* manager = StartExchange();
    EXPECT_TRUE(manager->IsReady()) << "ready without waiting for the answer";
    EXPECT_TRUE(log.Contains("service says no", LogLevel::Error));
    // Holds for the Show case too: an attempt that ends in an error does not count as a form
    // shown.
    EXPECT_EQ(consent.FormsShown(), 0);
    EXPECT_FALSE(consent.IsFormShowing());
}

// The last argument turns each name into the test's suffix, such as Update, so the names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Steps, ConsentErrorTest,
                         ::testing::Values(FailingStep{"Update", {.required = true, .updateError = "service says no"}},
                                           FailingStep{"Load", {.required = true, .loadError = "service says no"}},
                                           FailingStep{"Show", {.required = true, .showError = "service says no"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, AFormClosedAfterTheManagerIsGoneDoesNothing) {
    LocalConsentService& consent = Use({.required = true});
    UMPManager* manager = StartExchange();
    // Destroyed while its form is still open. A live manager would answer Dismiss(false) with a
    // second form, so a count that stays at 1 shows that the late callback did nothing.
    engine::DestroyImmediate(manager->gameObject());
    consent.Dismiss(false);
    EXPECT_EQ(consent.FormsShown(), 1);
}

// The form as a player meets it: in the game window, answered with a finger, remembered at the next start.
class ConsentFormTest : public velmora_test::GameTest {
protected:
    ConsentFormTest() { engine::PlayerPrefs::DeleteKey(LocalConsentService::kDecisionKey); }
    ConsentFormCard* Form() const { return engine->FindObjectOfType<ConsentFormCard>(); }
    // Aims at the centre of the button's world bounds, then steps three frames so that the
    // scripted touch is played out before the caller looks at the result.
    void Tap(engine::Button* button) {
        Script().Tap(button->GetComponent<engine::RectTransform>()->WorldBounds().center());
        Step(3);
    }
    // The setting is changed once the game manager is ready and before UMPManager is first asked
    // for, so the exchange in the final Step sees it. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void StartExchange() {
        Platform::SetConsent(std::make_shared<LocalConsentService>());
        GameManager* game = GameManager::Instance();
        ASSERT_TRUE(StepUntil([game] { return game->IsReady(); }, 1));
        game->firebaseSettings.Services.ConsentRequired = true;  // as the setting says
        UMPManager::Instance();
        Step();
    }
};

TEST_F(ConsentFormTest, ARequiredFormShowsInTheWindowAndTheDecisionIsKeptForTheNextStart) {
    StartExchange();
    ASSERT_NE(Form(), nullptr);
    Tap(Form()->declineButton.Get());
    EXPECT_EQ(Form(), nullptr) << "declining is a decision: not asked again";
    EXPECT_EQ(Platform::Consent().GetConsentStatus(), ConsentStatus::Obtained);
    // Declining is stored as 2; a player who has not decided has no key at all.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LocalConsentService::kDecisionKey), 2);

    Relaunch();
    // Installs a new service object, so the decision can only have come back from the preference
    // store.
    StartExchange();
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Platform::Consent().GetConsentStatus(), ConsentStatus::Obtained);
    UMPManager::Instance()->ResetConsent();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LocalConsentService::kDecisionKey));
}

TEST_F(ConsentFormTest, WithoutTheSettingNoFormShows) {
    Platform::SetConsent(std::make_shared<LocalConsentService>());
    GameManager* game = GameManager::Instance();
    ASSERT_TRUE(StepUntil([game] { return game->IsReady(); }, 1));
    // Checked because the service is set up just as in the test above: the setting is what makes
    // the difference between a form and none.
    EXPECT_FALSE(game->firebaseSettings.Services.ConsentRequired) << "the shipped setting";
    UMPManager::Instance();
    Step(2);
    EXPECT_EQ(Form(), nullptr);
}

}  // namespace
