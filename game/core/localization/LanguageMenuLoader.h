#pragma once
// Inside the language pop-up: one button per offered language, in file order, into its grid.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LanguageMenuLoader : public engine::Component {
public:
    static constexpr const char* kButtonPrefab = "PopUps/PopUpParts/LanguageButton";
    engine::Ref<engine::GameObject> grid;  // none: this object

    static void Fields(engine::FieldTable<LanguageMenuLoader>& t);
    void Start() override;
};

}  // namespace velmora
