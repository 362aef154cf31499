#pragma once
// One language of the menu: its flag and name, marked while it is the language in use; pressed, it switches
// the language and closes the pop-up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/localization/Translation.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LanguageButtonUI : public engine::Component {
public:
    engine::Ref<engine::Image> flagImage;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::GameObject> currentMark;  // shown only on the language in use
    std::string language;  // the language's name

    static void Fields(engine::FieldTable<LanguageButtonUI>& t);

    void RefreshUI(const Language& languageInfo);
    void Start() override;
    void Clicked();  // switches the language and closes the pop-up it sits in

private:
    void ShowCurrent();
};

}  // namespace velmora
