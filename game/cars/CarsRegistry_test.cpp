/*
 * Holds the type registry's view of the car classes to two hand-written tables, kClasses and
 * kEnums. The tests look each class up by name, and each enum through a function, and compare what
 * the registry holds with the row: base, component flag, fields in order, creator and member
 * names. Scene files name components and fields by the same strings, so a rename that would break
 * a scene shows up here. No Engine is made, because no object is created. A change to a listed
 * class's registered fields has to be matched in its row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXAIBrakeZone.h"
#include "game/cars/VCXAIBrakeZonesContainer.h"
#include "game/cars/VCXAICarController.h"
#include "game/cars/VCXAIWaypointsContainer.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCameraOrbit.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCarChange.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXCharacterController.h"
#include "game/cars/VCXChildFixedCam.h"
#include "game/cars/VCXCockpitCamera.h"
#include "game/cars/VCXCreateAudioSource.h"
#include "game/cars/VCXDashboardInputs.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/cars/VCXEnterExitPlayer.h"
#include "game/cars/VCXMainFixedCam.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/cars/VCXResetScene.h"
#include "game/cars/VCXSkidmarks.h"
#include "game/cars/VCXTolvController.h"
#include "game/cars/VCXTruckTrailer.h"
#include "game/cars/VCXUIController.h"
#include "game/cars/VCXUIDashboardDisplay.h"
#include "game/cars/VCXWheelCamera.h"
#include "game/cars/VCXWheelCollider.h"
#include "game/cars/activatecar.h"

namespace {

// What the registry should say about one class. The name is a string and not a type, so a nested
// class is written in full, as in VCXSkidmarks::MarkSection, and a misspelt name fails when the
// test runs, not when it compiles.
struct ClassRow {
    const char* name;
    // Behaviour is matched by the identity of its type information, and another named base by its
    // name.
    const char* base;  // "" for plain classes
    // Decides two things: the isComponent flag that is expected, and whether the class must have a
    // creator.
    bool component;
    // Compared by length and then by position, so a new field goes in the place where it is
    // declared and not at the end. An empty list means the class must register no fields, as for
    // VCXResetScene.
    std::vector<const char*> fields;  // own fields, declaration order
};

// A class with no row here is not tested. As an example, VCXUIDashboardDisplay must have the base
// Behaviour, be a component with a creator, and list four fields: inputs at 0, RPMLabel at 1,
// KMHLabel at 2 and GearLabel at 3. Odd spellings such as _wheelTypeChoise are the registered
// names, and scene files use them too, so correcting one only here makes the test fail.
const ClassRow kClasses[] = {
    {"VCXEnterExitCar",
     "Behaviour",
     true,
     {"carCamera", "player", "fps", "fpsweapons", "fpsweap", "getOutPosition", "myTransform", "getincar",
      "iconcar", "radarpoint", "activated", "barlife", "vanhostages", "flatbedgold", "initcar", "modelcar",
      "itemobjective", "extraction", "explosiveobj"}},
    {"VCXMobileButtons",
     "Behaviour",
     true,
     {"gasButton", "brakeButton", "leftButton", "rightButton", "handbrakeButton", "boostButton", "rearbut",
      "rearviewui", "hornbutton", "playerObj"}},
    {"VCXCarControllerV2",
     "Behaviour",
     true,
     {"rigid",
      "mobileController",
      "_mobileControllerType",
      "AIController",
      "dashBoard",
      "_dashboardType",
      "useAccelerometerForSteer",
      "steeringWheelControl",
      "gyroTiltMultiplier",
      "demoGUI",
      "autoFindButtons",
      "gasPedal",
      "brakePedal",
      "leftArrow",
      "rightArrow",
      "handbrakeGui",
      "boostGui",
      "gasPedalUI",
      "brakePedalUI",
      "leftArrowUI",
      "rightArrowUI",
      "handbrakeUI",
      "boostUI",
      "rearview",
      "hornui",
      "rearbutGui",
      "horclaxon",
      "FrontLeftWheelTransform",
      "FrontRightWheelTransform",
      "RearLeftWheelTransform",
      "RearRightWheelTransform",
      "FrontLeftWheelCollider",
      "FrontRightWheelCollider",
      "RearLeftWheelCollider",
      "RearRightWheelCollider",
      "allWheelColliders",
      "ExtraRearWheelsTransform",
      "ExtraRearWheelsCollider",
      "applyEngineTorqueToExtraRearWheelColliders",
      "SteeringWheel",
      "_wheelTypeChoise",
      "COM",
      "canControl",
      "canEngineStall",
      "engineRunning",
      "autoReverse",
      "automaticGear",
      "canGoReverseNow",
      "engineTorqueCurve",
      "gearSpeed",
      "engineTorque",
      "maxEngineRPM",
      "minEngineRPM",
      "steerAngle",
      "highspeedsteerAngle",
      "highspeedsteerAngleAtspeed",
      "speed",
      "brake",
      "maxspeed",
      "useDifferential",
      "differentialRatioRight",
      "differentialRatioLeft",
      "differentialDifference",
      "resetTime",
      "defSteerAngle",
      "currentGear",
      "totalGears",
      "changingGear",
      "_rotationValueFL",
      "_rotationValueFR",
      "_rotationValueRL",
      "_rotationValueRR",
      "rotationValueExtra",
      "reversing",
      "engineStarting",
      "engineStartSound",
      "engineSoundOn",
      "engineSoundOff",
      "gearShiftingSound",
      "crashSound",
      "windSound",
      "brakeSound",
      "skidSound",
      "engineStartClip",
      "engineClipOn",
      "engineClipOff",
      "windClip",
      "brakeClip",
      "asphaltSkidClip",
      "gearShiftingClips",
      "crashClips",
      "minEngineSoundPitch",
      "maxEngineSoundPitch",
      "minEngineSoundVolume",
      "maxGearShiftingSoundVolume",
      "maxCrashSoundVolume",
      "maxWindSoundVolume",
      "maxBrakeSoundVolume",
      "allAudioSources",
      "allContactParticles",
      "gasInput",
      "brakeInput",
      "steerInput",
      "clutchInput",
      "handbrakeInput",
      "fuelInput",
      "boostInput",
      "engineRPM",
      "UIInputs",
      "RPMNeedle",
      "KMHNeedle",
      "RPMNeedleTolv",
      "KMHNeedleTolv",
      "chassis",
      "chassisVerticalLean",
      "chassisHorizontalLean",
      "horizontalLean",
      "verticalLean",
      "lightnightcaron",
      "headLights",
      "brakeLights",
      "steeringWheelMaximumsteerAngle",
      "steeringWheelGuiScale",
      "_steeringWheelGuiScale",
      "steeringWheelXOffset",
      "steeringWheelYOffset",
      "steeringWheelPivotPos",
      "steeringWheelResetPosspeed",
      "steeringWheelTexture",
      "steeringWheelsteerAngle",
      "steeringWheelIsTouching",
      "steeringWheelTextureRect",
      "steeringWheelWheelCenter",
      "steeringWheelOldAngle",
      "touchId",
      "touchPos",
      "playerObj",
      "fps",
      "touch",
      "touch2",
      "massfloat",
      "carpos",
      "carrot",
      "explosive",
      "ABS",
      "ASR",
      "runcar",
      "repairon",
      "repairicon",
      "playsound",
      "runEngineAtAwake"}},
    {"activatecar", "Behaviour", true, {"playerObj", "nearplayerbool", "fps"}},
    {"VCXCreateAudioSource", "", false, {}},
    {"VCXUIController", "Behaviour", true, {"input", "sensitivity", "pressing"}},
    {"VCXTolvController", "Behaviour", true, {"input", "sensitivity", "pressing"}},
    {"VCXCarCamera",
     "Behaviour",
     true,
     {"playerCar", "camplayer", "camweaponplayer", "touchControlsRig", "canvas", "FPScamera", "playerRigid",
      "cam", "distance", "height", "heightOffset", "heightDamping", "rotationDamping", "useSmoothRotation",
      "minimumFOV", "maximumFOV", "maximumTilt", "tiltAngle", "caron"}},
    {"VCXCamManager",
     "Behaviour",
     true,
     {"carCamera", "orbitScript", "cockpitCamera", "wheelCamera", "useOrbitCamera", "useFixedCamera", "dist",
      "height", "cameraChangeCount", "target", "rearbutobj"}},
    {"VCXCameraOrbit",
     "Behaviour",
     true,
     {"target", "distance", "xSpeed", "ySpeed", "yMinLimit", "yMaxLimit", "x", "y"}},
    {"VCXCarCameraConfig",
     "Behaviour",
     true,
     {"distance", "height", "playerObj", "fps", "lockcar", "hummer", "buggy", "sedan", "classic", "sport",
      "suv", "hummerlock", "buggylock", "sedanlock", "classiclock", "sportlock", "suvlock", "init"}},
    {"VCXCockpitCamera", "Behaviour", true, {}},
    {"VCXWheelCamera", "Behaviour", true, {}},
    {"VCXMainFixedCam",
     "Behaviour",
     true,
     {"cams", "listeners", "childCams", "switcher", "distances", "totalActiveCams", "player", "mainCamera",
      "mainListener", "canTrackNow", "distanceLimit", "minimumFOV", "maximumFOV", "drawGizmos"}},
    {"VCXChildFixedCam", "Behaviour", true, {"player"}},
    {"VCXAICarController", "Behaviour", true, {"carController",       "rigid",
                                               "waypointsContainer",  "currentWaypoint",
                                               "obstacleLayers",      "wideRayLength",
                                               "tightRayLength",      "sideRayLength",
                                               "newInputSteer",       "raycasting",
                                               "resetTime",           "steerInput",
                                               "motorInput",          "brakeInput",
                                               "limitSpeed",          "maximumSpeed",
                                               "smoothedSteer",       "maximumSpeedInBrakeZone",
                                               "inBrakeZone",         "lap",
                                               "totalWaypointPassed", "nextWaypointPassRadius",
                                               "ignoreWaypointNow",   "navigator",
                                               "navigatorObject"}},
    {"VCXAIWaypointsContainer", "Behaviour", true, {"waypoints"}},
    {"VCXAIBrakeZonesContainer", "Behaviour", true, {"brakeZones"}},
    {"VCXAIBrakeZone", "Behaviour", true, {"targetSpeed"}},
    {"VCXSkidmarks",
     "Behaviour",
     true,
     {"maxMarks", "markWidth", "groundOffset", "minDistance", "indexShift", "numMarks", "skidmarks",
      "updated"}},
    {"VCXSkidmarks::MarkSection",
     "",
     false,
     {"pos", "normal", "tangent", "posl", "posr", "intensity", "lastIndex"}},
    {"VCXTruckTrailer",
     "Behaviour",
     true,
     {"carController", "centerOfMass", "wheelTransforms", "wheelColliders", "rotationValues"}},
    {"VCXCarChange",
     "Behaviour",
     true,
     {"objects", "activeObject", "activeObjectIdx", "mainCamera", "selectScreen", "cameraOffset"}},
    {"VCXWheelCollider",
     "Behaviour",
     true,
     {"carController", "carRigid", "startSlipValue", "skidmarks", "lastSkidmark", "wheelCollider",
      "wheelSlipAmountSideways", "wheelSlipAmountForward", "grassPhysicsMaterial", "sandPhysicsMaterial",
      "forwardFrictionCurve", "sidewaysFrictionCurve", "defForwardStiffness", "defSidewaysStiffness"}},
    {"VCXDashboardInputs",
     "Behaviour",
     true,
     {"_UIType", "RPMNeedle", "KMHNeedle", "RPMNeedleUI", "KMHNeedleUI", "RPMNeedleTolv", "KMHNeedleTolv",
      "RPM", "KMH", "Gear"}},
    {"VCXUIDashboardDisplay", "Behaviour", true, {"inputs", "RPMLabel", "KMHLabel", "GearLabel"}},
    {"VCXCharacterController",
     "Behaviour",
     true,
     {"carController", "carRigid", "animator", "driverSteeringParameter", "driverShiftingGearParameter",
      "driverDangerParameter", "driverReversingParameter", "steerInput", "directionInput", "reversing",
      "impactInput", "gearInput"}},
    {"VCXEnterExitPlayer", "Behaviour", true, {"maxRayDistance", "showGui"}},
    {"VCXResetScene", "Behaviour", true, {}},
};

struct EnumRow {
    // A function and not its result: it is called inside the test, so filling this table during
    // static initialisation does not depend on the enum's information being ready by then.
    const EnumInfo* (*info)();
    const char* name;
    // The whole list is compared at once, so its length and order count as well as the names.
    std::vector<std::string> members;
};

// A scene may store an enum as a number, as kCarScene does with "_UIType": 1, which loads as Tolv.
// A member's place in its list therefore matters as well as its name.
const EnumRow kEnums[] = {
    {&reflection::EnumInfoOf<VCXCarControllerV2::MobileGUIType>,
     "VCXCarControllerV2::MobileGUIType",
     {"UIController", "TolvController"}},
    {&reflection::EnumInfoOf<VCXCarControllerV2::DashboardType>,
     "VCXCarControllerV2::DashboardType",
     {"UIDashboard", "TolvDashboard"}},
    {&reflection::EnumInfoOf<VCXCarControllerV2::WheelType>,
     "VCXCarControllerV2::WheelType",
     {"FWD", "RWD", "AWD"}},
    {&reflection::EnumInfoOf<VCXDashboardInputs::UIType>, "VCXDashboardInputs::UIType", {"UI", "Tolv"}},
};

}  // namespace

// Goes through the table row by row. A failed EXPECT is noted and the test carries on, while a
// failed ASSERT ends the whole test, so the rows after a missing class or a wrong field count are
// not reached in that run.
TEST(CarsRegistry, EveryClassIsKnownByNameWithItsBaseAndFields) {
    for (const ClassRow& row : kClasses) {
        // Adds the class name to failure messages. The checks share the same lines for every row,
        // so a line number alone would not tell which class failed.
        SCOPED_TRACE(row.name);
        const TypeInfo* info = TypeRegistry::Find(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->registered);
        EXPECT_EQ(info->name, row.name);
        EXPECT_EQ(info->isComponent, row.component);
        // Wrapped in std::string because == between two const char pointers compares addresses and
        // not text.
        if (std::string(row.base) == "Behaviour") {
            // Compares addresses: the base must be the very TypeInfo that Of<Behaviour>() returns,
            // not just one with the same name.
            EXPECT_EQ(info->base, &TypeRegistry::Of<Behaviour>());
        } else if (*row.base) {
            // The base must exist before its name can be read.
            ASSERT_NE(info->base, nullptr);
            EXPECT_EQ(info->base->name, row.base);
        }
        // This has to be an ASSERT: the loop below indexes info->fields by the row's length and
        // would read past the end if the registry held fewer fields. It also catches a field that
        // was registered but not added to the row.
        ASSERT_EQ(info->fields.size(), row.fields.size());
        // Goes position by position, so two swapped fields fail at both places. For a row without
        // fields the loop does nothing, and the size check above has already shown that the
        // registry has none either.
        for (size_t i = 0; i < row.fields.size(); ++i) EXPECT_EQ(info->fields[i].name, row.fields[i]);
    }
}

// Checks that a creator is set but does not call it, so no object or engine is needed.
TEST(CarsRegistry, ComponentsCanBeCreatedByName) {
    for (const ClassRow& row : kClasses) {
        // Plain classes such as VCXCreateAudioSource are not components, so nothing is asked of
        // their creator.
        if (!row.component) continue;
        SCOPED_TRACE(row.name);
        const TypeInfo* info = TypeRegistry::Find(row.name);
        // Checked again because this test can run on its own, or after the first one has stopped
        // early.
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->create, nullptr);
    }
}

// Names include the enclosing class, as in VCXCarControllerV2::WheelType. A missing, extra,
// renamed or moved member fails.
TEST(CarsRegistry, EnumsKeepTheirMembersInOrder) {
    for (const EnumRow& row : kEnums) {
        SCOPED_TRACE(row.name);
        const EnumInfo* info = row.info();
        EXPECT_EQ(info->name, row.name);
        // For WheelType the registry must list exactly FWD, RWD and AWD, in that order.
        EXPECT_EQ(info->names, row.members);
    }
}
