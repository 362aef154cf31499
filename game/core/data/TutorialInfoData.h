/*
 * Defines the tutorial kinds and the entry that records whether one is finished. CommonData keeps
 * a list of these entries, looks them up by kind and adds one when a tutorial without an entry is
 * completed.
 */
#pragma once
// Which tutorials the player has finished.
#include "engine/json/FieldTable.h"

#include <utility>

namespace velmora {

enum class TutorialType : int { Starter = 0, Booster = 1, Leaderboard = 2, DrawBlocker = 3, ClearLines = 4 };

struct TutorialInfoData {
    TutorialType tutorialType = TutorialType::Starter;
    bool isCompleted = false;

    static void Fields(engine::FieldTable<TutorialInfoData>& t) {
        t.Add("tutorialType", &TutorialInfoData::tutorialType).Add("isCompleted", &TutorialInfoData::isCompleted);
    }
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::TutorialType> {
    using T = velmora::TutorialType;
    // Holds one pair for each enumerator, so a new tutorial needs a row here too.
    static constexpr std::pair<T, const char*> entries[] = {{T::Starter, "Starter"},
                                                            {T::Booster, "Booster"},
                                                            {T::Leaderboard, "Leaderboard"},
                                                            {T::DrawBlocker, "DrawBlocker"},
                                                            {T::ClearLines, "ClearLines"}};
};
