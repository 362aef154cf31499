/*
 * Loads the parts catalogue and the player's character record, then answers questions about both
 * and edits the record. StartUp waits for the data manager, loads, and only then reports ready.
 * Lists are returned as copies, so callers can keep or change them without touching the catalogue
 * or the record. Edits stay in the record in memory until SaveData hands it over.
 */
#include "game/garage/CharacterManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "game/core/data/DataManager.h"

namespace velmora {

void CharacterManager::Start() { StartRoutine(StartUp()); }

engine::Routine CharacterManager::StartUp() {
    // The record comes from the data manager, so loading earlier would find none and start the
    // player with a new one.
    co_await DataManager::WaitForActivation();
    LoadData();
    SetManagerReady();
}

void CharacterManager::LoadData() {
    charData = DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CharacterData>() : nullptr;
    if (!charData) charData = std::make_shared<CharacterData>();
    LoadCatalogue();
    // The order matters: PostLoad is given the catalogue, so that has to be read first, and the
    // default check counts the worn parts, so it comes last.
    charData->PostLoad(charPartCollection);
    CheckDefaultData();
}

// A missing or unreadable catalogue leaves the character with nothing to wear, and says where.
void CharacterManager::LoadCatalogue() {
    // Emptied first so that a failed load leaves no parts from an earlier one. The text is read
    // into a local collection and moved over only on success, so a half-read catalogue is not
    // used.
    charPartCollection = {};
    auto asset = engine::Resources::Load<engine::TextAsset>(CATALOGUE_PATH);
    if (!asset) return;
    CharacterPartCollection read;
    if (engine::FromJson(asset->text, read, CATALOGUE_PATH)) charPartCollection = std::move(read);
    else engine::Log::Error("CharacterManager :: LoadData :: '{}' is not a valid parts catalogue; no parts", CATALOGUE_PATH);
}

void CharacterManager::SaveData() {
    // Refused until loading has finished, so a record made on demand before that cannot replace
    // the stored one.
    if (!IsReady() || !DataManager::IsManagerActive() || !charData) return;
    DataManager::Instance()->SetData(charData);
}

// Gives the editing methods a record in every case by making an empty one when needed. The const
// queries do not create one: with no record they answer false or an empty list.
CharacterData& CharacterManager::Data() {
    if (!charData) charData = std::make_shared<CharacterData>();
    return *charData;
}

const CharacterPart* CharacterManager::GetCharacterPartInfo(int partId) const { return charPartCollection.Find(partId); }

std::vector<CharacterPart> CharacterManager::GetPartListForType(CharacterPartType partType) const {
    std::vector<CharacterPart> parts;
    for (const CharacterPart& part : charPartCollection.partList)
        if (part.partType == partType) parts.push_back(part);
    return parts;
}

std::vector<CharacterPart> CharacterManager::GetDefaultPartList() const {
    std::vector<CharacterPart> parts;
    for (const CharacterPart& part : charPartCollection.partList)
        if (part.isDefault) parts.push_back(part);
    return parts;
}

std::vector<CharacterPart> CharacterManager::GetActivePartList() const {
    std::vector<CharacterPart> parts;
    if (charData)
        for (const auto& [type, part] : charData->partDict) parts.push_back(part);
    return parts;
}

std::vector<CharacterPart> CharacterManager::GetCharacterPartList(const std::vector<int>& cpList) const {
    return charData ? charData->GetCharacterPartList(cpList, charPartCollection) : std::vector<CharacterPart>{};
}

void CharacterManager::AddCharacterPart(const CharacterPart& charPart, bool unlock) { Data().AddPart(charPart, unlock); }

// The worn parts are keyed by kind, so this empties one slot, and does nothing when the slot is
// already empty.
void CharacterManager::UnEquipCharaterPart(CharacterPartType partType) { Data().partDict.erase(partType); }

bool CharacterManager::IsCharacterPartUnlocked(int partId) const { return charData && charData->IsUnlocked(partId); }

bool CharacterManager::IsCharacterPartActive(int partId) const {
    if (!charData) return false;
    for (const auto& [type, part] : charData->partDict)
        if (part.partId == partId) return true;
    return false;
}

// Worn parts minus owned ones: with parts 3 and 8 worn and only 3 unlocked, the result is part 8.
// An empty result is what lets the player leave the customisation panels.
std::vector<CharacterPart> CharacterManager::GetUnboughtPartList() const {
    std::vector<CharacterPart> parts;
    for (const CharacterPart& part : GetActivePartList())
        if (!IsCharacterPartUnlocked(part.partId)) parts.push_back(part);
    return parts;
}

void CharacterManager::ResetCharacterToDefaults() {
    // Cleared first so that a worn part whose kind has no default comes off too.
    Data().partDict.clear();
    for (const CharacterPart& part : GetDefaultPartList()) AddCharacterPart(part, true);
}

// A character wearing two parts or fewer is missing a head, a body or legs: the defaults go back on.
void CharacterManager::CheckDefaultData() {
    // The size counts worn kinds: a hat and glasses alone make 2, so the defaults are added; with
    // 3 or more the outfit stays as loaded.
    if (Data().partDict.size() > 2) return;
    for (const CharacterPart& part : GetDefaultPartList()) AddCharacterPart(part, true);
}

}  // namespace velmora
