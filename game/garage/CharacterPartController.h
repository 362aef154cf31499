#pragma once
// The root of one part model of the driver: it carries the part's catalogue record, places the part inside
// the character and wires the part's own joints to the bodies of the other parts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/data/CharacterPart.h"

#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class CharacterConnectionController;
class CharacterPartJointReferenceController;

class CharacterPartController : public engine::Component {
public:
    CharacterPart charPart;
    std::vector<engine::Ref<CharacterConnectionController>> connectionList;

    static void Fields(engine::FieldTable<CharacterPartController>& t);
    void Awake() override;
    void Start() override;  // hides the far-side limbs, which the car would hide anyway

    void SetPart(const CharacterPart& part);  // takes the catalogue's record of the same id
    void RefreshController(const std::vector<engine::Ref<CharacterPartJointReferenceController>>& jointRefList);

private:
    void HideChild(const char* childName);
};

}  // namespace velmora
