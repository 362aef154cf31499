#include "game/platform/share/ShareToast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"

namespace velmora {

void ShareToast::Fields(engine::FieldTable<ShareToast>& t) { t.Add("messageLabel", &ShareToast::messageLabel); }

void ShareToast::Show(const std::string& message, double realSeconds, std::function<void()> gone) {
    if (engine::Text* label = messageLabel.Get()) label->text = message;
    onGone = std::move(gone);
    StartRoutine(LiveFor(realSeconds));
}

engine::Routine ShareToast::LiveFor(double realSeconds) {
    co_await engine::Wait::RealSeconds(realSeconds);
    engine::Destroy(gameObject());
}

// However it goes (its time is up, or the engine stops), the sheet hears of it once.
void ShareToast::OnDestroy() {
    if (auto gone = std::exchange(onGone, nullptr)) gone();
}

}  // namespace velmora
