/*
 * Defines the part records and the field tables that tie them to JSON. A CharacterPartCollection
 * holds the list, each CharacterPart in it carries its own joints, and the EnumNames tables at the
 * end pair enum values with text. CharacterData looks parts up by id through Find and copies what
 * it gets, so its worn parts do not follow later changes to the collection.
 */
#pragma once
// The driver's parts as the catalogue "Json/CharacterParts" describes them.
#include "engine/core/Math.h"
#include "engine/json/FieldTable.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// CharacterData keys its worn-part map by this type, so the numbers set the order in which worn
// ids are saved: Head (0) first, Glasses (4) last.
enum class CharacterPartType : int { Head = 0, Body = 1, Leg = 2, Hat = 3, Glasses = 4 };

enum class CharacterConnectionType : int {
    LeftHand = 0, RightHand = 1, LeftLeg = 2, RightLeg = 3, Neck = 4, Body = 5, Hips = 6,
    HeadFront = 7, HeadBack = 8, HipsLeft = 9, HipsRight = 10, GlassesRight = 11, GlassesLeft = 12
};

// How one joint of a part attaches to another part.
struct CharacterJointInfo {
    CharacterConnectionType connectionType = CharacterConnectionType::LeftHand;
    engine::Vector2 anchorPoint;      // on this part
    engine::Vector2 connectedAnchor;  // on the part it attaches to

    static void Fields(engine::FieldTable<CharacterJointInfo>& t) {
        t.Add("connectionType", &CharacterJointInfo::connectionType)
            .Add("anchorPoint", &CharacterJointInfo::anchorPoint)
            .Add("connectedAnchor", &CharacterJointInfo::connectedAnchor);
    }
};

struct CharacterPart {
    // The player's saved lists refer to a part by this id alone; if it changes, PostLoad no longer
    // finds the worn part.
    int partId = 0;
    int order = 0;
    CharacterPartType partType = CharacterPartType::Head;
    std::string prefabName;  // "Prefabs/Character/" + prefabName
    std::string partName;
    std::string thumbnail;  // "Sprites/Thumbnails/" + thumbnail
    int price = 0;
    bool isDefault = false;
    engine::Vector3 localPosition;
    std::vector<CharacterJointInfo> jointList;

    static void Fields(engine::FieldTable<CharacterPart>& t) {
        // The quoted texts are the JSON member names. They have to match the catalogue, whatever
        // the C++ members are called.
        t.Add("partId", &CharacterPart::partId)
            .Add("order", &CharacterPart::order)
            .Add("partType", &CharacterPart::partType)
            .Add("prefabName", &CharacterPart::prefabName)
            .Add("partName", &CharacterPart::partName)
            .Add("thumbnail", &CharacterPart::thumbnail)
            .Add("price", &CharacterPart::price)
            .Add("isDefault", &CharacterPart::isDefault)
            .Add("localPosition", &CharacterPart::localPosition)
            .Add("jointList", &CharacterPart::jointList);
    }
};

struct CharacterPartCollection {
    std::vector<CharacterPart> partList;

    // The part with that id, or null.
    const CharacterPart* Find(int partId) const {
        // A linear scan, so with a repeated id the first entry wins. The pointer goes into
        // partList and holds only until that vector changes.
        for (const CharacterPart& part : partList)
            if (part.partId == partId) return &part;
        return nullptr;
    }

    static void Fields(engine::FieldTable<CharacterPartCollection>& t) {
        t.Add("partList", &CharacterPartCollection::partList);
    }
};

}  // namespace velmora

// Holds one pair for each enumerator; a new kind of part needs its row here as well.
template <> struct engine::EnumNames<velmora::CharacterPartType> {
    using P = velmora::CharacterPartType;
    static constexpr std::pair<P, const char*> entries[] = {
        {P::Head, "Head"}, {P::Body, "Body"}, {P::Leg, "Leg"}, {P::Hat, "Hat"}, {P::Glasses, "Glasses"}};
};

template <> struct engine::EnumNames<velmora::CharacterConnectionType> {
    using C = velmora::CharacterConnectionType;
    static constexpr std::pair<C, const char*> entries[] = {
        {C::LeftHand, "LeftHand"},     {C::RightHand, "RightHand"},       {C::LeftLeg, "LeftLeg"},
        {C::RightLeg, "RightLeg"},     {C::Neck, "Neck"},                 {C::Body, "Body"},
        {C::Hips, "Hips"},             {C::HeadFront, "HeadFront"},       {C::HeadBack, "HeadBack"},
        {C::HipsLeft, "HipsLeft"},     {C::HipsRight, "HipsRight"},       {C::GlassesRight, "GlassesRight"},
        {C::GlassesLeft, "GlassesLeft"}};
};
