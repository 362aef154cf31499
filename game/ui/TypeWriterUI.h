#pragma once
// Texts that type themselves, one after the other, a letter (a whole UTF-8 character) at a time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI;

class TypeWriterUI : public engine::Component {
public:
    std::vector<engine::Ref<LocalizedUI>> targetTextUIList;
    std::vector<std::string> targetTextList;
    float durationBetweenLetters = 0.03f;
    int currentIndex = 0;

    static void Fields(engine::FieldTable<TypeWriterUI>& t);
    // Byte lengths of the text's first 0, 1, 2 ... characters, up to the whole text.
    static std::vector<size_t> CharacterEnds(const std::string& text);

    void Awake() override;
    void Refresh();

private:
    engine::Text* Label(int index) const;
    engine::Routine Type();
    engine::RoutineHandle typing;
};

}  // namespace velmora
