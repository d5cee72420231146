/*
 * Checks on two small valid JSON seeds that mutation is repeatable, varied, and a mix of parseable
 * and broken text.
 */
#include "tools/fuzz/ContentMutator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string kScene = R"({"objects": [{"id": 1, "name": "Crate", "transform": {"position": [0, 1, 2]},
    "components": [{"type": "Rigidbody", "fields": {"mass": 5, "useGravity": true}}]}]})";
const std::string kClip =
    R"({"length": 1, "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 1]]}]})";

TEST(ContentMutator, TheSameSeedGivesTheSameInputs) {
    // Separate generators with equal state; one extra draw in either would shift its later inputs
    // too.
    ContentMutator a(42), b(42);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(a.Mutate(kScene, kClip), b.Mutate(kScene, kClip)) << "input " << i;
}

TEST(ContentMutator, InputsDifferAndMostStillParseOrDoNot) {
    ContentMutator mutator(7);
    std::set<std::string> seen;
    int parsed = 0;
    const int kInputs = 400;
    for (int i = 0; i < kInputs; ++i) {
        std::string input = mutator.Mutate(kScene, kClip);
        seen.insert(input);
        // With exceptions off, broken text comes back discarded instead of throwing.
        parsed += !nlohmann::json::parse(input, nullptr, false, true).is_discarded();
    }
    EXPECT_GT(seen.size(), kInputs * 9u / 10) << "nearly every input is new";
    // Both the parser and the readers behind it must get damage.
    EXPECT_GT(parsed, kInputs / 4);
    // 101 to 359 of 400 must parse; about half take the JSON-keeping path, which always dumps
    // valid text.
    EXPECT_LT(parsed, kInputs * 9 / 10);
}

}  // namespace
