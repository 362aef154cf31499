// The driver's outfit: the default parts, trying on, buying, taking off, and leaving the customisation.
#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/CharacterData.h"
#include "game/garage/CarColorSelectionUI.h"
#include "game/garage/CarColorUI.h"
#include "game/garage/CharacterCustomizationEditMenu.h"
#include "game/garage/CharacterCustomizationMainUI.h"
#include "game/garage/CharacterPartController.h"
#include "game/garage/CharacterPartUI.h"
#include "game/garage/CharacterSelectionPanelUI.h"
#include "game/garage/RagdollController.h"
#include "game/garage/UnboughtCharacterPartsPopUp.h"
#include "tests/game/garage/GarageSceneTest.h"

#include <algorithm>
#include <set>
#include <vector>

using namespace velmora;

namespace {

// Works the driver's outfit through the buttons a player would press and compares three views of
// it: the button states, the character data and the part models in the scene. OpenCustomisation
// opens the garage, then the customisation, and waits for the part buttons; the tests then look
// buttons up by part id to try on, buy or remove parts. Button uses the panel without a null
// check, so it needs the customisation open. The final test leaves the outfit alone and checks
// that the garage's paint buttons survive opening and closing the customisation.
class CharacterTest : public velmora_test::GarageSceneTest {
protected:
    // The garage with the customisation open and its buttons made.
    CharacterCustomizationMainUI* OpenCustomisation() {
        OpenGarage();
        auto* mode = engine->FindObjectOfType<CharacterCustomizationMainUI>();
        EXPECT_NE(mode, nullptr);
        Click(mode->openButton.Get());
        // Waits until the panel has as many buttons as the catalogue has parts. The tests call
        // Button(id) straight afterwards and use the result unchecked, so a button still to be
        // made would be a null pointer there.
        EXPECT_TRUE(StepUntil([&] { return Panel() && Panel()->partButtonList.size() == Characters()->charPartCollection.partList.size(); }));
        Step(2);
        return mode;
    }
    static CharacterManager* Characters() { return CharacterManager::Instance(); }
    CharacterSelectionPanelUI* Panel() const { return engine->FindObjectOfType<CharacterSelectionPanelUI>(); }
    // Skips empty references and returns null when no button carries the part. Buttons are looked
    // up again on each use instead of being kept by the tests.
    CharacterPartUI* Button(int partId) const {
        for (const auto& ref : Panel()->partButtonList)
            if (CharacterPartUI* b = ref.Get(); b && b->charPart.partId == partId) return b;
        return nullptr;
    }
    // Takes the first match in catalogue order, or 0 when there is none, so the tests need no
    // fixed part ids but do need the catalogue to hold such a part.
    static int FirstOfType(CharacterPartType type, bool isDefault) {
        for (const CharacterPart& part : Characters()->charPartCollection.partList)
            if (part.partType == type && part.isDefault == isDefault) return part.partId;
        return 0;
    }
    static std::set<int> Worn() {
        std::set<int> ids;
        for (const CharacterPart& part : Characters()->GetActivePartList()) ids.insert(part.partId);
        return ids;
    }
    // Collects part ids from the controllers below the ragdoll, so it reports what is in the
    // scene, whatever the character data says. Without a ragdoll the set is empty.
    std::set<int> ModelsOnShow() const {
        std::set<int> ids;
        RagdollController* ragdoll = engine->FindObjectOfType<RagdollController>();
        if (!ragdoll) return ids;
        for (auto* part : ragdoll->GetComponentsInChildren<CharacterPartController>()) ids.insert(part->charPart.partId);
        return ids;
    }
};

TEST_F(CharacterTest, TheCatalogueHasEveryKindWithDefaultsForHeadBodyAndLegs) {
    StartCars();
    ASSERT_TRUE(StepUntil([] { return Characters()->IsReady(); }));
    // These are lower bounds, so adding parts to the catalogue does not break the test.
    const std::pair<CharacterPartType, size_t> least[] = {{CharacterPartType::Head, 5}, {CharacterPartType::Body, 5},
                                                          {CharacterPartType::Leg, 5}, {CharacterPartType::Hat, 6},
                                                          {CharacterPartType::Glasses, 6}};
    for (auto [type, count] : least) EXPECT_GE(Characters()->GetPartListForType(type).size(), count);
    std::set<CharacterPartType> defaults;
    for (const CharacterPart& part : Characters()->GetDefaultPartList()) defaults.insert(part.partType);
    // The match is exact: a default hat or pair of glasses would fail it just as a missing default
    // head would. Two defaults of one kind would go unnoticed, since the set holds kinds, not
    // parts.
    EXPECT_EQ(defaults, (std::set{CharacterPartType::Head, CharacterPartType::Body, CharacterPartType::Leg}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CharacterTest, AFreshPlayerWearsAndOwnsExactlyTheDefaultParts) {
    StartCars();
    ASSERT_TRUE(StepUntil([] { return Characters()->IsReady(); }));
    std::vector<int> defaults;
    // This list keeps the order GetDefaultPartList returns and is not sorted, unlike the owned and
    // stored lists compared with it below. Those comparisons therefore need the defaults to come
    // in ascending id order.
    for (const CharacterPart& part : Characters()->GetDefaultPartList()) defaults.push_back(part.partId);
    EXPECT_EQ(Worn(), std::set<int>(defaults.begin(), defaults.end()));
    std::vector<int> owned = Characters()->charData->unlockedPartList;
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, defaults);
    // partList is the form that gets stored, so PreSave has to run before it is read.
    Characters()->charData->PreSave();
    std::vector<int> stored = Characters()->charData->partList;
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, defaults);
}

TEST_F(CharacterTest, ATriedOnHatIsNeverStoredAndLeavingOffersToBuyIt) {
    CharacterCustomizationMainUI* mode = OpenCustomisation();
    int hat = FirstOfType(CharacterPartType::Hat, false);
    std::set<int> before = ModelsOnShow();
    Button(hat)->SelectCharacterPart();
    // Selected means tried on but not owned; a part that is bought and worn shows Equipped
    // instead.
    EXPECT_EQ(Button(hat)->State(), CharacterPartButtonState::Selected);
    std::set<int> expected = before;
    expected.insert(hat);
    EXPECT_EQ(ModelsOnShow(), expected) << "the hat joins, the other parts stay";
    Characters()->charData->PreSave();
    // The hat is on the model at this point, yet it must be missing from the list prepared for
    // saving, or a player could keep it without paying.
    EXPECT_EQ(std::count(Characters()->charData->partList.begin(), Characters()->charData->partList.end(), hat), 0);

    Click(mode->closeButton.Get());
    Step(3);
    auto* popUp = engine->FindObjectOfType<UnboughtCharacterPartsPopUp>();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->unboughtPartList.size(), 1u);
    EXPECT_EQ(popUp->unboughtPartList[0].partId, hat);
    EXPECT_EQ(popUp->TotalPrice(), Characters()->GetCharacterPartInfo(hat)->price);
    for (const auto& ref : popUp->partUIList) EXPECT_EQ(ref->State(), CharacterPartButtonState::Locked);
    Click(popUp->cancelButton.Get());
    Step(2);
    EXPECT_TRUE(Panel() && Panel()->gameObject()->activeInHierarchy()) << "cancelling stays in the customisation";
}

TEST_F(CharacterTest, BuyingFromThePopUpTakesTheSumOfEveryUnboughtPartAndLeaves) {
    CharacterCustomizationMainUI* mode = OpenCustomisation();
    SetCoins(10000);
    int hat = FirstOfType(CharacterPartType::Hat, false);
    int glasses = FirstOfType(CharacterPartType::Glasses, false);
    Button(hat)->SelectCharacterPart();
    Button(glasses)->SelectCharacterPart();
    // The prices are read from the catalogue, so the test survives price changes as long as the
    // two parts together cost at most the 10000 coins set above.
    int total = Characters()->GetCharacterPartInfo(hat)->price + Characters()->GetCharacterPartInfo(glasses)->price;
    Click(mode->closeButton.Get());
    Step(3);
    auto* popUp = engine->FindObjectOfType<UnboughtCharacterPartsPopUp>();
    ASSERT_NE(popUp, nullptr);
    Click(popUp->okButton.Get());
    Step(2);
    EXPECT_EQ(Coins(), 10000 - total);
    EXPECT_TRUE(Characters()->IsCharacterPartUnlocked(hat));
    EXPECT_TRUE(Characters()->IsCharacterPartUnlocked(glasses));
    EXPECT_FALSE(Panel()) << "the customisation closed";
    auto* paints = engine->FindObjectOfType<CarColorSelectionUI>();
    ASSERT_NE(paints, nullptr);
    // Closing the customisation has to bring the garage's paint buttons back. An empty reference
    // or a hidden button fails here.
    for (const auto& ref : paints->colorSelectionButtonList) EXPECT_TRUE(ref && ref->gameObject()->activeInHierarchy());
}

TEST_F(CharacterTest, TooFewCoinsBuyNothing) {
    OpenCustomisation();
    SetCoins(0);
    int hat = FirstOfType(CharacterPartType::Hat, false);
    Button(hat)->SelectCharacterPart();
    Button(hat)->BuyCharacterPart();
    EXPECT_FALSE(Characters()->IsCharacterPartUnlocked(hat));
    // The call is the same as for a purchase that succeeds; what marks the failure is the part
    // staying locked and one recorded event.
    EXPECT_EQ(recorder->Count("CharacterCustomization_Buy_Fail"), 1);
}

TEST_F(CharacterTest, RemovingTheHatLeavesNoneRemovingTheHeadPutsTheDefaultBack) {
    OpenCustomisation();
    SetCoins(10000);
    int hat = FirstOfType(CharacterPartType::Hat, false);
    Button(hat)->SelectCharacterPart();
    Button(hat)->BuyCharacterPart();
    ASSERT_EQ(Button(hat)->State(), CharacterPartButtonState::Equipped);
    Button(hat)->RemoveCharacterPart();
    // A hat has no default to fall back on, so removing it erases the whole entry for its kind. It
    // was paid for, so its button goes to Unlocked and not back to Locked.
    EXPECT_FALSE(Characters()->charData->partDict.count(CharacterPartType::Hat));
    EXPECT_FALSE(ModelsOnShow().count(hat));
    EXPECT_EQ(Button(hat)->State(), CharacterPartButtonState::Unlocked);

    int defaultHead = FirstOfType(CharacterPartType::Head, true);
    int otherHead = FirstOfType(CharacterPartType::Head, false);
    Button(otherHead)->SelectCharacterPart();
    Button(otherHead)->BuyCharacterPart();
    Button(otherHead)->RemoveCharacterPart();
    // A head does have a default, so here the entry is replaced instead of erased. The model and
    // both buttons must follow: the default becomes Equipped again and the bought head stays owned
    // as Unlocked.
    EXPECT_EQ(Characters()->charData->partDict.at(CharacterPartType::Head).partId, defaultHead);
    EXPECT_TRUE(ModelsOnShow().count(defaultHead));
    EXPECT_EQ(Button(defaultHead)->State(), CharacterPartButtonState::Equipped);
    EXPECT_EQ(Button(otherHead)->State(), CharacterPartButtonState::Unlocked);
}

TEST_F(CharacterTest, TwoButtonsOfAKindAreNeverBothWornOrBothTriedOn) {
    OpenCustomisation();
    std::vector<CharacterPart> heads = Characters()->GetPartListForType(CharacterPartType::Head);
    // The heads are tapped one after another without buying, and the states are read only after
    // the last tap. This shows that each earlier head gave way, including the default one worn at
    // the start.
    for (const CharacterPart& head : heads) Button(head.partId)->SelectCharacterPart();
    int selected = 0, equipped = 0;
    for (const CharacterPart& head : heads) {
        // The comparison adds 1 when true and 0 when false, so the sums count buttons per state.
        selected += Button(head.partId)->State() == CharacterPartButtonState::Selected;
        equipped += Button(head.partId)->State() == CharacterPartButtonState::Equipped;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(equipped, 0);
    EXPECT_EQ(Characters()->charData->partDict.at(CharacterPartType::Head).partId, heads.back().partId);
}

TEST_F(CharacterTest, ResetPutsTheDefaultOutfitBackOn) {
    OpenCustomisation();
    SetCoins(10000);
    int hat = FirstOfType(CharacterPartType::Hat, false);
    // The last body in the catalogue stands for one that differs from the default; if it were the
    // default, the reset would have nothing to undo for that kind.
    int body = Characters()->GetPartListForType(CharacterPartType::Body).back().partId;
    for (int id : {hat, body}) {
        Button(id)->SelectCharacterPart();
        Button(id)->BuyCharacterPart();
    }
    engine->FindObjectOfType<CharacterCustomizationEditMenu>()->ResetCharacter();
    Step();
    std::set<int> defaults;
    for (const CharacterPart& part : Characters()->GetDefaultPartList()) defaults.insert(part.partId);
    // The outfit is checked in the character data and then in the scene, so a reset that changed
    // one and forgot the other would be caught.
    EXPECT_EQ(Worn(), defaults);
    EXPECT_EQ(ModelsOnShow(), defaults);
    EXPECT_TRUE(Characters()->IsCharacterPartUnlocked(hat)) << "what was bought stays bought";
}

}  // namespace

namespace {

TEST_F(CharacterTest, LeavingTheCustomisationKeepsThePaintButtonsOfTheCarOnShow) {
    CarSelectionController* garage = OpenGarage();
    PressKey(engine::KeyCode::Right);  // another car is cached, and dropped when the customisation closes
    PressKey(engine::KeyCode::Left);
    auto* mode = engine->FindObjectOfType<CharacterCustomizationMainUI>();
    Click(mode->openButton.Get());
    Step(5);
    Click(mode->closeButton.Get());
    Step(5);
    // Two cars were visited, and one entry is left after closing. This confirms that the next key
    // press has to build the other car again.
    EXPECT_EQ(garage->cars.size(), 1u);
    PressKey(engine::KeyCode::Right);  // made again, with a padlock from the pool; the buttons respawn
    PressKey(engine::KeyCode::Left);
    CarColorSelectionUI* paints = garage->colorSelectionUI.Get();
    ASSERT_EQ(paints->colorSelectionButtonList.size(), 4u);
    for (const auto& ref : paints->colorSelectionButtonList) {
        ASSERT_TRUE(ref);
        EXPECT_TRUE(ref->gameObject()->activeInHierarchy());
        // A button taken for reuse must hang below the grid again, or the layout would not place
        // it.
        EXPECT_EQ(ref->transform().parent(), &paints->grid->transform());
        ASSERT_TRUE(ref->colorThumbnail) << "a reused button finds its own parts again";
        // The list of graphics must be filled, and its entries must be live: leftovers from the
        // button's earlier use would show up as empty references in the loop below.
        EXPECT_FALSE(ref->GetComponent<engine::RectTransform>()->parts().graphics.empty());
        for (const auto& graphic : ref->colorThumbnail->rectTransform().parts().graphics) EXPECT_TRUE(graphic);
    }
}

}  // namespace
