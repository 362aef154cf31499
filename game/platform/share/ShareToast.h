#pragma once
// A floating confirmation: it shows its message for a while, then goes and says so.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ShareToast : public engine::Component {
public:
    engine::Ref<engine::Text> messageLabel;

    static void Fields(engine::FieldTable<ShareToast>& t);

    void Show(const std::string& message, double realSeconds, std::function<void()> onGone);
    void OnDestroy() override;

private:
    engine::Routine LiveFor(double realSeconds);
    std::function<void()> onGone;
};

}  // namespace velmora
