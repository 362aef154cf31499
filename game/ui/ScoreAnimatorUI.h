#pragma once
// A number that counts up to its target over `duration` seconds (at the target frame rate), or jumps.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ScoreAnimatorUI : public engine::Component {
public:
    engine::Ref<engine::Text> targetLabel;  // none: the label on this object
    float duration = 1;
    float targetScore = 0;
    float currentScore = 0;
    std::function<std::string(float)> formatter = Truncated;

    static std::string Truncated(float value);
    static void Fields(engine::FieldTable<ScoreAnimatorUI>& t);

    void SetScore(float score, bool animate);
    void Awake() override;

private:
    void Show(float value);
    engine::Routine CountUp(float step);
    engine::RoutineHandle counting;
};

}  // namespace velmora
