// The city's taxis carry the first-person player: a taxi as the city builds it boards a player who walks up
// to it and seats them at its seat, inside walls that no longer hold them.

#include "game/city/CityTaxiRide.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityTrafficCars.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/framework/vehicles/VehicleDetector.h"
#include "game/player/PlayerRigTesting.h"

namespace {

const Vector3 kTaxiPlace(12, 0, 0);

class CityTaxi : public PlayerRig {
  protected:
    // CityTrafficCars::Build returns the taxi inactive, so it is equipped, placed and allowed to
    // run before SetActive starts it.
    GameObject* Taxi(const char* tag = "taxi") {
        GameObject* taxi = cars.Build(nullptr, tag, Color(0.95f, 0.78f, 0.1f, 1), 0.0f);
        ride.Equip(taxi);
        taxi->transform()->SetPosition(kTaxiPlace);
        taxi->GetComponent<CarTrafficVehicle>()->canBeEnabled = true;
        taxi->SetActive(true);
        Frames(2);
        return taxi;
    }
    static Transform* Body(GameObject* taxi) { return taxi->transform()->Find("Impostor/CarBody"); }
    // Puts the player at the point in one jump, then runs three frames so that the taxi can
    // notice.
    void WalkUpTo(const Vector3& p) {
        body->SetPosition(p);
        Frames(3);
    }

    // Declared before the two builders, which take a reference to it as they are constructed.
    CityMaterials materials;
    CityTrafficCars cars{materials};
    CityTaxiRide ride{materials};
};

TEST_F(CityTaxi, AnEquippedTaxiHasTheRideLayout) {
    Build();
    GameObject* taxi = Taxi();
    Transform* impostor = taxi->transform()->Find("Impostor");
    ASSERT_NE(impostor->gameObject()->GetComponent<VehicleDetector>(), nullptr);
    EXPECT_FLOAT_EQ(impostor->gameObject()->GetComponent<SphereCollider>()->radius, 5.0f);
    Transform* carBody = Body(taxi);
    // Four kept parts, the right wall, two lights, the cab and the seat make nine. The five other
    // looks must have moved under the cabin, or the seat would not be child 8.
    ASSERT_EQ(carBody->childCount(), VehicleDetector::kSeatMarker + 1);
    for (int i = VehicleDetector::kFirstPushingCollider; i <= VehicleDetector::kLastPushingCollider; ++i)
        EXPECT_NE(carBody->GetChild(i)->gameObject()->GetComponent<BoxCollider>(), nullptr) << i;
    EXPECT_GT(carBody->GetChild(VehicleDetector::kSeatMarker)->childCount(), 0);
    // The detector on the simple body marks a taxi as done, so a second call returns before it
    // touches the body again.
    ride.Equip(taxi);
    EXPECT_EQ(impostor->gameObject()->GetComponents<VehicleDetector>().size(), 1u) << "equipped once";
}

TEST_F(CityTaxi, APlayerWalkingUpToTheTaxiIsSeatedAndLeavesOnFoot) {
    Build();
    GameObject* taxi = Taxi();
    // The traffic car shows its simple body a fifth larger, its reach with it.
    WalkUpTo(kTaxiPlace + Vector3(0, 1, 7.5f));
    EXPECT_FALSE(hub->ontaxi) << "out of reach";
    // A radius of 5 m grown by a fifth is 6 m, so this spot is at the edge of the reach and 7.5 m
    // was outside.
    WalkUpTo(kTaxiPlace + Vector3(0, 1, 6.0f));
    ASSERT_TRUE(hub->ontaxi);
    Transform* seat = Body(taxi)->GetChild(VehicleDetector::kSeatMarker);
    EXPECT_LT(Vector3::Distance(player->transform()->position(), seat->position()), 0.05f);
    Seconds(2.5f);
    EXPECT_TRUE(hub->ontaxi) << "the walls no longer push the passenger out";
    WalkUpTo(kTaxiPlace + Vector3(0, 1, 20));
    EXPECT_FALSE(hub->ontaxi);
    EXPECT_EQ(player->transform()->parent(), nullptr);
}

TEST_F(CityTaxi, OtherTrafficCarsAreLeftAsTheyAre) {
    Build();
    GameObject* car = cars.Build(nullptr, "path1", Color(0.5f, 0.5f, 0.5f, 1), 0.0f);
    // Goes through Build because the tag is checked there; Equip alone would convert this car too.
    CityTaxiRide(materials).Build({car});
    EXPECT_EQ(car->transform()->Find("Impostor")->gameObject()->GetComponent<VehicleDetector>(), nullptr);
    // A taxi's body also ends with nine children, so the missing detector above is what tells the
    // two apart.
    EXPECT_EQ(Body(car)->childCount(), 9) << "the looks on children 4 to 8 stay";
}

}  // namespace
