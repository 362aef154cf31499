#pragma once
// A label that shows one translation key (with its placeholder pairs) and follows language changes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Subscribers.h"

#include <string>
#include <vector>

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI : public engine::Component, public ILocalizationSubscriber {
public:
    std::string localizationKey;
    std::vector<std::string> localizationParameters;  // name, value, name, value, ...
    engine::Ref<engine::Text> text;                   // none: the label on this object
    bool isRefreshed = false;

    static void Fields(engine::FieldTable<LocalizedUI>& t);

    // An empty key keeps the current one; the parameters always replace the current ones.
    void RefreshText(const std::string& key = "", const std::vector<std::string>& parameters = {});
    void LanguageChanged(const std::string& language) override;
    void Subscribe() override;
    void CancelSubscribe() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitAndSubscribe();
};

}  // namespace velmora
