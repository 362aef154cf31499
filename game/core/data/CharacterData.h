#pragma once
// What the driver wears and which parts the player owns. Only owned worn parts are stored; the worn-part
// map is rebuilt from the catalogue after loading.
#include "game/core/data/BaseData.h"
#include "game/core/data/CharacterPart.h"

#include "engine/json/FieldTable.h"

#include <map>
#include <vector>

namespace velmora {

class CharacterData : public BaseData {
public:
    std::vector<int> partList;          // ids of the worn parts that are owned; rebuilt before each save
    std::vector<int> unlockedPartList;  // ids of the owned parts, each once
    std::map<CharacterPartType, CharacterPart> partDict;  // the worn part of each kind; never stored

    // Makes the part the worn one of its kind; with unlock, also owned.
    void AddPart(const CharacterPart& charPart, bool unlock);
    bool IsUnlocked(int partId) const;
    // The catalogue parts for the ids, in the ids' order; ids not in the catalogue are skipped.
    std::vector<CharacterPart> GetCharacterPartList(const std::vector<int>& cpList,
                                                    const CharacterPartCollection& catalogue) const;

    void PreSave() override;
    // Refills the worn-part map from partList.
    void PostLoad(const CharacterPartCollection& catalogue);

    static void Fields(engine::FieldTable<CharacterData>& t) {
        t.Add("partList", &CharacterData::partList).Add("unlockedPartList", &CharacterData::unlockedPartList);
    }
};

}  // namespace velmora
