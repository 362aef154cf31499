#pragma once
// The consent stand-in's form in the game window: the player consents or declines; either is a decision.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ConsentFormCard : public engine::Component {
public:
    engine::Ref<engine::Button> agreeButton;
    engine::Ref<engine::Button> declineButton;
    std::function<void(bool consented)> onAnswer;

    static void Fields(engine::FieldTable<ConsentFormCard>& t);
    void Awake() override;
    void Answer(bool consented);
};

}  // namespace velmora
