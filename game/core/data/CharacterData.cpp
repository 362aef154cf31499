/*
 * Keeps the worn part of each kind in partDict and turns it into partList for storage and back.
 * PreSave must run before writing, because AddPart leaves partList alone. PostLoad must follow
 * reading: a save before it would rebuild partList from a map not yet filled.
 */
#include "game/core/data/CharacterData.h"

#include <algorithm>

namespace velmora {

void CharacterData::AddPart(const CharacterPart& charPart, bool unlock) {
    partDict[charPart.partType] = charPart;
    // The check keeps each id single when an owned part is added again.
    if (unlock && !IsUnlocked(charPart.partId)) unlockedPartList.push_back(charPart.partId);
}

bool CharacterData::IsUnlocked(int partId) const {
    return std::find(unlockedPartList.begin(), unlockedPartList.end(), partId) != unlockedPartList.end();
}

std::vector<CharacterPart> CharacterData::GetCharacterPartList(const std::vector<int>& cpList,
                                                               const CharacterPartCollection& catalogue) const {
    std::vector<CharacterPart> parts;
    for (int id : cpList)
        if (const CharacterPart* part = catalogue.Find(id)) parts.push_back(*part);
    return parts;
}

// A part only tried on is never stored as worn.
void CharacterData::PreSave() {
    partList.clear();
    for (const auto& [type, part] : partDict)
        if (IsUnlocked(part.partId)) partList.push_back(part.partId);
}

void CharacterData::PostLoad(const CharacterPartCollection& catalogue) {
    partDict.clear();
    // If two ids share a kind, the later one replaces the earlier.
    for (int id : partList)
        if (const CharacterPart* part = catalogue.Find(id)) partDict[part->partType] = *part;
}

}  // namespace velmora
