/*
 * Places decoys along the z axis and checks which position the handler offers to someone standing
 * at a given point. The cases create decoys, step the engine so that start code runs and the
 * singleton is set, then ask through Choice.
 */
#include "game/framework/combat/DecoyHandler.h"

#include <gtest/gtest.h>

#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/GenericDecoy.h"
#include "game/framework/foundation/BasicDefines.h"

namespace {

class Decoys : public ::testing::Test, protected CombatTestField {
  protected:
    Decoys() {
        // The list is static, so entries left by an earlier case would otherwise join this one.
        GenericDecoy::decoyList.clear();
        handler = GameObject::Create("DecoyHandler")->AddComponent<DecoyHandler>();
    }

    GenericDecoy* Decoy(const Vector3& at, float influence = 30.0f) {
        GameObject* go = GameObject::Create("Decoy");
        go->transform()->SetPosition(at);
        auto* decoy = go->AddComponent<GenericDecoy>();
        decoy->Influence = influence;
        return decoy;
    }

    Vector3 Choice(const Vector3& from) { return DecoyHandler::Singleton->GetNearDecoyPosition(from); }

    DecoyHandler* handler = nullptr;
    const Vector3 tooFar = foundation::BasicDefines::TOO_FAR_POSITION;
};

TEST_F(Decoys, WithoutADecoyInReachTheAnswerIsTooFar) {
    // 40 away with the default influence of 30 is out of reach.
    Decoy(Vector3(0, 0, 40));
    engine.Step(1);
    EXPECT_EQ(DecoyHandler::Singleton.get(), handler);
    EXPECT_EQ(Choice(Vector3::zero), tooFar);
}

TEST_F(Decoys, OfTwoInReachTheLaterInTheListWinsNotTheNearer) {
    Decoy(Vector3(0, 0, 2));
    Decoy(Vector3(0, 0, 20));
    engine.Step(1);
    // Both 2 and 20 lie within 30, so list order decides.
    EXPECT_EQ(Choice(Vector3::zero), Vector3(0, 0, 20));
}

TEST_F(Decoys, EachDecoyReachesOnlyWithinItsOwnInfluence) {
    Decoy(Vector3(0, 0, 5), 10.0f);
    Decoy(Vector3(0, 0, 20), 10.0f);
    engine.Step(1);
    // From 0 the distances are 5 and 20 against a reach of 10; from 28 they are 23 and 8, so the
    // answer changes.
    EXPECT_EQ(Choice(Vector3::zero), Vector3(0, 0, 5));
    EXPECT_EQ(Choice(Vector3(0, 0, 28)), Vector3(0, 0, 20));
}

TEST_F(Decoys, DisabledAndSpentDecoysDrawNobody) {
    GenericDecoy* disabled = Decoy(Vector3(0, 0, 2));
    GenericDecoy* spent = Decoy(Vector3(0, 0, 3));
    engine.Step(1);
    // Either condition alone must rule a decoy out, so each is given to a different one.
    disabled->SetEnabled(false);
    spent->isWorking = false;
    EXPECT_EQ(Choice(Vector3::zero), tooFar);
}

TEST_F(Decoys, DestroyingAnyDecoyEmptiesTheList) {
    GenericDecoy* first = Decoy(Vector3(0, 0, 2));
    Decoy(Vector3(0, 0, 3));
    engine.Step(1);
    ASSERT_EQ(GenericDecoy::decoyList.size(), 2u);
    Object::Destroy(first->gameObject());
    engine.Step(1);
    // The second decoy was not destroyed, yet it leaves the list too and no longer draws anyone.
    EXPECT_TRUE(GenericDecoy::decoyList.empty());
    EXPECT_EQ(Choice(Vector3::zero), tooFar);
}

TEST_F(Decoys, ABlastNearbyLeavesADecoyWorking) {
    GenericDecoy* decoy = Decoy(Vector3(0, 0, 2));
    engine.Step(1);
    decoy->DoSomethingBecauseImNearToExplosion("CollideAllNearExplosionableObjects");
    EXPECT_TRUE(decoy->GetIsWorking());
}

}  // namespace
