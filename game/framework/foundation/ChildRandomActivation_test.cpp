/*
 * Measures the share of children left active over a large sample, for ordinary and extreme
 * probabilities. Each case builds its own parent and reads the result from the children's own
 * active flags.
 */
#include "game/framework/foundation/ChildRandomActivation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace {

struct ProbabilityCase {
    int probability;
    int expectedShare;  // of 100 000 children, in thousandths, give or take 5
};

void PrintTo(const ProbabilityCase& c, std::ostream* os) {
    *os << "probability " << c.probability;
}

class RandomChildren : public ::testing::TestWithParam<ProbabilityCase> {
  protected:
    Engine engine;
};

TEST_P(RandomChildren, ShowsTheDrawsAtOrBelowTheProbability) {
    // A fixed seed makes the draws repeatable, so a case can't pass on one run and fail on the
    // next.
    Random::InitState(11);
    GameObject* parent = GameObject::Create("Dressing");
    // Awake must wait until the children are attached and the probability is set; activating the
    // parent below releases it.
    parent->SetActive(false);
    constexpr int kChildren = 100000;
    for (int i = 0; i < kChildren; ++i)
        GameObject::Create("Bin")->transform()->SetParent(parent->transform(), false);
    parent->AddComponent<ChildRandomActivation>()->activationProbability = GetParam().probability;
    parent->SetActive(true);
    int shown = 0;
    for (Transform* child : parent->transform()->children())
        shown += child->gameObject()->activeSelf() ? 1 : 0;
    // Dividing by 100 turns a count out of 100 000 into thousandths: 51 000 shown gives 510. The
    // tolerance of 5 therefore allows about 500 children either way.
    EXPECT_NEAR(shown / 100, GetParam().expectedShare, 5);
}

// A draw from 0 to 99 at or below p shows the child: p + 1 values of 100.
INSTANTIATE_TEST_SUITE_P(Probabilities, RandomChildren,
                         ::testing::Values(ProbabilityCase{50, 510}, ProbabilityCase{0, 10},
                                           ProbabilityCase{99, 1000}, ProbabilityCase{-1, 0}),
                         [](const auto& info) { return "P" + std::to_string(info.index); });

}  // namespace
