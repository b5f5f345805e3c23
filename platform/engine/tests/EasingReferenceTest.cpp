// Eases against the standard (Penner) equations where the two once differed, and progress values
// that are not finite numbers.
#include "engine/tween/Easing.h"
#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

struct Row {
    Ease ease;
    float t;
    double expected; // the standard equation in double precision
};

TEST(EasingReferenceTest, ElasticEasesFollowTheStandardEquations) {
    const Row rows[] = {
        // The two-sided ease swings with period 0.45 over its doubled time.
        {Ease::InOutElastic, 0.1f, 0.0003391565970057254},
        {Ease::InOutElastic, 0.2f, -0.0039062499999999935},
        {Ease::InOutElastic, 0.3f, 0.023938888847468056},
        {Ease::InOutElastic, 0.4f, -0.11746157759823855},
        {Ease::InOutElastic, 0.45f, 0.04341204441673268},
        {Ease::InOutElastic, 0.5f, 0.5},
        {Ease::InOutElastic, 0.55f, 0.9565879555832678},
        {Ease::InOutElastic, 0.6f, 1.1174615775982386},
        {Ease::InOutElastic, 0.7f, 0.9760611111525319},
        {Ease::InOutElastic, 0.8f, 1.00390625},
        {Ease::InOutElastic, 0.9f, 0.9996608434029943},
        // The one-sided ones swing with period 0.3.
        {Ease::InElastic, 0.2f, -0.0019531250000000004},
        {Ease::InElastic, 0.5f, -0.015625000000000045},
        {Ease::InElastic, 0.8f, -0.12500000000000014},
        {Ease::OutElastic, 0.2f, 1.125},
        {Ease::OutElastic, 0.5f, 1.015625},
        {Ease::OutElastic, 0.8f, 1.001953125},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(Easing::Evaluate(row.ease, row.t), row.expected, 2e-6)
            << EnumName(row.ease) << " at " << row.t;
}

TEST(EasingReferenceTest, ProgressThatIsNotFiniteGivesADefinedResult) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float t;
        float expected;
    };
    // Past either end a flash rests on that end; no number holds the start.
    const Case cases[] = {{nan, 0.0f}, {inf, 1.0f}, {-inf, 0.0f}, {1e30f, 1.0f}, {-1e30f, 0.0f}};
    for (const Ease ease : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash})
        for (const Case& c : cases)
            EXPECT_EQ(Easing::Evaluate(ease, c.t), c.expected) << EnumName(ease) << " at " << c.t;
    for (const Ease ease : EnumValues<Ease>())
        EXPECT_EQ(Easing::Evaluate(ease, nan), 0.0f) << EnumName(ease);
}

} // namespace
} // namespace Engine
