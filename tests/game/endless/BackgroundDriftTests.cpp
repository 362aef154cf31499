// A drifting background layer (clouds, dust, stars) slides steadily and jumps back by whole repeats only.
#include "game/endless/BackgroundDrift.h"

#include <gtest/gtest.h>

namespace endless_test {
namespace {

using velmora::BackgroundDrift;

TEST(BackgroundDrift, SlidesAndWrapsByWholeRepeats) {
    struct Case {
        const char* what;
        float start, speed, wrap, seconds, expected;
    } cases[] = {
        {"a steady slide", 1, 0.5f, 24, 4, 3},
        {"past half a repeat it jumps one back", 11, 0.5f, 24, 4, -11},
        {"to the left past half a repeat", -11, -0.5f, 24, 4, 11},
        {"many repeats in one long step", 0, 1, 24, 24 * 5 + 2, 2},
        {"no wrap", 11, 0.5f, 0, 4, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(BackgroundDrift::DriftedX(c.start, c.speed, c.wrap, c.seconds), c.expected, 1e-4f);
    }
}

}  // namespace
}  // namespace endless_test
