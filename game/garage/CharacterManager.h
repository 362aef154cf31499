#pragma once
// The driver's parts catalogue ("Json/CharacterParts") and the player's character record: which part of
// each kind is worn and which parts are owned. Ready once loaded.
#include "game/core/SingletonComponent.h"
#include "game/core/data/CharacterData.h"
#include "game/core/data/CharacterPart.h"

#include <memory>
#include <vector>

namespace velmora {

class CharacterManager : public SingletonComponent<CharacterManager> {
public:
    static constexpr const char* CATALOGUE_PATH = "Json/CharacterParts";

    std::shared_ptr<CharacterData> charData;
    CharacterPartCollection charPartCollection;

    void Start() override;
    void LoadData() override;
    void SaveData() override;  // hands the record to the data store, which writes it at its own moments

    const CharacterPart* GetCharacterPartInfo(int partId) const;
    std::vector<CharacterPart> GetPartListForType(CharacterPartType partType) const;
    std::vector<CharacterPart> GetDefaultPartList() const;
    std::vector<CharacterPart> GetActivePartList() const;  // the worn parts
    std::vector<CharacterPart> GetCharacterPartList(const std::vector<int>& cpList) const;
    void AddCharacterPart(const CharacterPart& charPart, bool unlock);
    void UnEquipCharaterPart(CharacterPartType partType);
    bool IsCharacterPartUnlocked(int partId) const;
    bool IsCharacterPartActive(int partId) const;
    std::vector<CharacterPart> GetUnboughtPartList() const;  // worn but not owned
    bool IsAllPartsEquipped() const { return GetUnboughtPartList().empty(); }
    void ResetCharacterToDefaults();
    void CheckDefaultData();

private:
    engine::Routine StartUp();
    void LoadCatalogue();
    CharacterData& Data();
};

}  // namespace velmora
