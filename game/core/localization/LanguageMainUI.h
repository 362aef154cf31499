#pragma once
// On the settings screen: the active language's flag, following every change; its button opens the
// language pop-up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Subscribers.h"

#include <string>

namespace engine {
class Button;
class Image;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LanguageMainUI : public engine::Component, public ILocalizationSubscriber {
public:
    engine::Ref<engine::Image> flagImage;  // none: the image on this object
    engine::Ref<engine::Button> button;    // none: the button on this object

    static void Fields(engine::FieldTable<LanguageMainUI>& t);

    void Start() override;
    void OnDestroy() override { CancelSubscribe(); }
    void LanguageChanged(const std::string& language) override;
    void Subscribe() override;
    void CancelSubscribe() override;
    void OpenLanguagePopUp();
};

// Shows the language's flag on the image, if there is one.
void ShowFlag(engine::Image* image, const std::string& language);

}  // namespace velmora
