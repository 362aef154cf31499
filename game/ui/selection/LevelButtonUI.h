#pragma once
// One level on the road map (pooled): its number, whether it is passed, current or still locked, and the
// stars it was passed with. A tap starts the level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

enum class LevelButtonState : int32_t { Passed = 0, Current = 1, NotPassed = 2 };

class LevelButtonUI : public engine::Component, public engine::IPoolable {
public:
    // A pooled button comes back with new ids throughout: its parts are found again by these names.
    static constexpr const char* kNumberChild = "Number";
    static constexpr const char* kStatesChild = "States";
    static constexpr const char* kStateChildren[3] = {"Passed", "Current", "NotPassed"};
    static constexpr const char* kStarsChild = "Stars";

    int32_t levelId = 0;
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<engine::GameObject>> stateList;  // by LevelButtonState
    std::vector<engine::Ref<engine::GameObject>> starList;
    LevelButtonState currentState = LevelButtonState::NotPassed;

    static void Fields(engine::FieldTable<LevelButtonUI>& t);

    void ResetInformation() override;
    void PrepareForPool() override {}
    void LevelButtonClicked();

    static LevelButtonState StateOf(int levelId, int currentLevel);

private:
    void FindParts();
};

}  // namespace velmora
