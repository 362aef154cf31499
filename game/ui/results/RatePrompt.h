#pragma once
// When the results buttons ask for a rating: never rated, another AskPeriod games played since the last
// prompt, and (when the settings want it) a new best. Passing marks the play count, so the next prompt
// waits a whole period again.
#include <string>

namespace velmora {

class RatePrompt {
public:
    static bool CheckRateUsPeriod(bool isHighScore);
    // The rate pop-up, noting which button led there.
    static void Open(const std::string& rateSource);
    static int TotalPlayCount();
};

}  // namespace velmora
