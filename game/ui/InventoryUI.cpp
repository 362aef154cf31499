/*
 * Shows the amount of one inventory item and follows its changes. Start waits for the inventory
 * manager, then Init resolves the display parts and draws the current amount. Later changes arrive
 * through InventoryRefreshed, which starts a delayed routine for its own item type. Both paths end
 * in RefreshText, which subclasses can override to draw more.
 */
#include "game/ui/InventoryUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/economy/InventoryManager.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/TweenScale.h"

#include <cmath>

namespace velmora {

void InventoryUI::Fields(engine::FieldTable<InventoryUI>& t) {
    t.Add("itemType", &InventoryUI::itemType)
        .Add("inventoryItemText", &InventoryUI::inventoryItemText)
        .Add("animatorUI", &InventoryUI::animatorUI)
        .Add("tweenScale", &InventoryUI::tweenScale);
}

void InventoryUI::Start() { StartRoutine(InitWhenReady()); }

engine::Routine InventoryUI::InitWhenReady() {
    co_await InventoryManager::WaitForActivation();
    Init();
}

void InventoryUI::Init() {
    SubscriberBase::Init();
    if (!inventoryItemText) inventoryItemText = GetComponent<engine::Text>();
    // Depends on the label found just above, because the animator is looked up on the label's
    // object, not on this one.
    if (!animatorUI)
        if (engine::Text* label = inventoryItemText.Get()) animatorUI = label->GetComponent<ScoreAnimatorUI>();
    if (!tweenScale) tweenScale = GetComponentInChildren<TweenScale>();
    // The animator works in floats; truncating keeps fractions off the screen, so 1234.9 is
    // formatted as 1234.
    if (ScoreAnimatorUI* animator = animatorUI.Get())
        animator->formatter = [](float v) { return CorvaneUtilities::ToFormattedThousands(int64_t(std::trunc(v))); };
    RefreshUI();
}

// The animator has precedence: when there is one the label is not written here, so the two do not
// compete for the text.
void InventoryUI::RefreshText(int value, bool animate) {
    if (ScoreAnimatorUI* animator = animatorUI.Get()) animator->SetScore(float(value), animate);
    else if (engine::Text* label = inventoryItemText.Get()) label->text = CorvaneUtilities::ToFormattedThousands(value);
}

void InventoryUI::RefreshUI() {
    if (InventoryManager::IsManagerActive())
        RefreshText(InventoryManager::Instance()->GetInventoryItem(itemType), false);
}

void InventoryUI::InventoryRefreshed(InventoryItemType type, int value, int oldValue) {
    if (type == itemType) StartRoutine(DelayedRefresh(value, oldValue));
}

// Carries the amounts of its own change and does not read the inventory again after the wait. Two
// quick changes, 5 to 8 and 8 to 6, therefore show 8 with a pulse and then 6 without one.
engine::Routine InventoryUI::DelayedRefresh(int value, int oldValue) {
    co_await engine::Wait::Seconds(1);
    if (oldValue < value)
        if (TweenScale* pulse = tweenScale.Get()) pulse->PlayOnce();
    RefreshText(value, false);
}

void InventoryUI::Subscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->AddDelegate(this);
}

// The manager may already be gone when this runs, so it is checked before its instance is used.
void InventoryUI::CancelSubscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->RemoveDelegate(this);
}

}  // namespace velmora
