/*
 * Keeps a row of background platforms going for ever by moving the front one behind the last.
 * Start numbers the platforms, remembers where each stood and measures the step between the first
 * two; a routine then calls CheckPlatform at a fixed interval. The order of platformList is the
 * order on the road, so whatever moves a platform has to move its entry too.
 */
#include "game/endless/EndlessPlatformController.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/level/SceneDressing.h"

#include <algorithm>
#include <string>

namespace velmora {
namespace {

// An itemId that is no number, or too large for an int, gives 0, an id that Start hands to no
// platform.
int IdOf(const VisibilityChecker& platform) {
    try {
        return std::stoi(platform.itemId);
    } catch (...) {
        return 0;
    }
}

}  // namespace

void EndlessPlatformController::Fields(engine::FieldTable<EndlessPlatformController>& t) {
    t.Add("platformList", &EndlessPlatformController::platformList);
}

void EndlessPlatformController::Start() {
    // Unset entries go first, because the loop below dereferences each entry without a check.
    std::erase_if(platformList, [](const engine::Ref<VisibilityChecker>& p) { return !p; });
    if (platformList.size() < 2) return;
    for (size_t i = 0; i < platformList.size(); ++i) {
        platformList[i]->itemId = std::to_string(i + 1);
        initialPositions[int(i + 1)] = platformList[i]->transform().position();
    }
    // The first gap stands for all: platforms at x 0, 20 and 40 give a step of 20, and the first
    // one is later moved to 60.
    distBetweenPlatforms = platformList[1]->transform().position() - platformList[0]->transform().position();
    checkCoroutine = StartRoutine(Check());
}

engine::Routine EndlessPlatformController::Check() {
    while (!platformList.empty()) {
        co_await engine::Wait::Seconds(kCheckSeconds);
        CheckPlatform();
    }
}

void EndlessPlatformController::CheckPlatform() {
    if (platformList.size() < 2) return;
    VisibilityChecker* first = platformList.front().Get();
    VisibilityChecker* last = platformList.back().Get();
    if (!first || !last || first->isVisible) return;
    platformList.erase(platformList.begin());
    first->transform().SetPosition(last->transform().position() + distBetweenPlatforms);
    platformList.emplace_back(first);
}

void EndlessPlatformController::ResetPosition() {
    // The old routine is stopped before a new one starts, or two would check the same list.
    StopRoutine(checkCoroutine);
    for (const auto& platform : platformList)
        if (VisibilityChecker* p = platform.Get())
            if (auto at = initialPositions.find(IdOf(*p)); at != initialPositions.end()) p->transform().SetPosition(at->second);
    // Recycling has rotated the list, for example to 3, 1, 2; sorting by id makes its order match
    // the restored positions again.
    std::sort(platformList.begin(), platformList.end(), [](const engine::Ref<VisibilityChecker>& a, const engine::Ref<VisibilityChecker>& b) {
        return (a ? IdOf(*a) : 0) < (b ? IdOf(*b) : 0);
    });
    checkCoroutine = StartRoutine(Check());
}

}  // namespace velmora
