/*
 * Checks the reflection data of the city's traffic and pedestrian classes against two tables
 * written out by hand. One table lists classes with their base and fields, the other lists enums
 * with their members. Three short tests pass these tables to shared checks from
 * RegistryTableChecks.h, and the class table serves two of them. The class rows are plain text, so
 * a renamed class or field still compiles and shows up only when the tests run, whereas the enum
 * rows also name the C++ types themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/AnimatedPedestrian.h"
#include "game/city/pedestrians/BasicDefines.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/CatchableItem.h"
#include "game/city/pedestrians/CatchableItemsHandler.h"
#include "game/city/pedestrians/DisableCastShadowsForAllInside.h"
#include "game/city/pedestrians/DisableReceiveShadowsForAllInside.h"
#include "game/city/pedestrians/ExtendedIndividualBehaviourChanger.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/GenericIndividualBehaviourChanger.h"
#include "game/city/pedestrians/GenericIndividualDetector.h"
#include "game/city/pedestrians/GenericIndividualKiller.h"
#include "game/city/pedestrians/GenericIndividualKillerThrower.h"
#include "game/city/pedestrians/GenericIndividualPool.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/city/pedestrians/GenericTrafficLight.h"
#include "game/city/pedestrians/GlobalScarer.h"
#include "game/city/pedestrians/IgnorePedestriansCollider.h"
#include "game/city/pedestrians/IgnorePedestriansColliderAdder.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/city/pedestrians/IndividualHandlerExtended.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/MaterialRandomizer.h"
#include "game/city/pedestrians/NonStopZone.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/city/pedestrians/RestorablePhysicObject.h"
#include "game/city/pedestrians/RestorablePhysicObjectsHandler.h"
#include "game/city/pedestrians/ScaryZone.h"
#include "game/city/pedestrians/SimpleTrafficLight.h"
#include "game/city/pedestrians/pickups/BasicDefines.h"
#include "game/city/traffic/BasicDefines.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/CarTrafficVehicleWheelsRotator.h"
#include "game/city/traffic/ComplexTrafficLight.h"
#include "game/city/traffic/ComplexTrafficLightsGroup.h"
#include "game/city/traffic/ComplexTrafficLightsZone.h"
#include "game/city/traffic/DisableCastShadowsForAllInside.h"
#include "game/city/traffic/DisableReceiveShadowsForAllInside.h"
#include "game/city/traffic/GenericObject.h"
#include "game/city/traffic/GenericTrafficLight.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/GenericTrafficVehicleAndPedsKillerThrower.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/city/traffic/GenericTrafficVehicleImpostorCollisionHandler.h"
#include "game/city/traffic/GenericTrafficVehicleImpostorSound.h"
#include "game/city/traffic/GenericTrafficVehicleKiller.h"
#include "game/city/traffic/GenericTrafficVehicleKillerThrower.h"
#include "game/city/traffic/GenericTrafficVehiclePool.h"
#include "game/city/traffic/MaterialRandomizer.h"
#include "game/city/traffic/NonStopZone.h"
#include "game/city/traffic/PathLineDrawer.h"
#include "game/city/traffic/ScaryZone.h"
#include "game/city/traffic/SimpleTrafficLight.h"
#include "game/city/traffic/TrafficPathRoad.h"
#include "game/city/traffic/TrafficPathSpline.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehicleHandlerExtended.h"
#include "game/city/traffic/TrafficVehicleKiller.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/city/traffic/delaytraffic.h"
#include "game/city/traffic/thrower/BasicDefines.h"
#include "game/testing/RegistryTableChecks.h"

namespace {

// Each row gives a registered name, its base, a yes or no, and its field names. The third value is
// false for the two pool classes, the four BasicDefines classes and pedestrians::BasicFunctions,
// and true for the rest. A name used on more than one side carries a qualifier, as in
// traffic::ScaryZone and pedestrians::ScaryZone; the others stand alone. A row lists what the
// class adds itself: TrafficVehicleHandlerExtended shows only weHaveToAddComponents, though its
// base has a long list of its own. Names are compared as text, so odd spellings such as
// objetctsToThrowList must stay exactly as the class registers them.
const ClassRow kClasses[] = {
    {"TrafficVehiclePath",
     "Behaviour",
     true,
     {"pathVehicledensity", "closedPath", "CarsSpeedMultiplier", "recalculatePathPivotUsingChildPoints",
      "seeExperimentalOptions", "useTrafficRoadComponent", "useStepSplinePoints", "subStepPointsNumber",
      "splinePrecission", "showDebugStepPoints", "taxicath", "TrafficVehicleTemplateList", "bidirectional",
      "NormalTrafficVehiclePathPointList", "SpecialTrafficVehiclePathPointList", "TrafficPathSpline",
      "lastCentroid"}},
    {"TrafficVehiclePathPoint",
     "GenericPathPoint",
     true,
     {"index", "probability", "type", "trafficVehicleNumberPerPoint", "LinkedNormalPathPoint",
      "LinkedNormalPathPointReverse", "LinkedSpecialTrafficVehiclePathPointList", "linkedPath", "debug",
      "linkedGenericTrafficVehicle", "LinkedTotalTrafficVehiclePathPointList", "totalProbability", "isEmpty",
      "timeBeforeAllowChanges", "basePosition"}},
    {"delaytraffic", "Behaviour", true, {"path1", "path2", "path4", "pathinterior"}},
    {"TrafficPathRoad", "Behaviour", true, {}},
    {"GenericTrafficVehiclePool",
     "",
     false,
     {"baseTemplate", "GenericTrafficVehicleList", "linkedTrafficVehiclePath"}},
    {"TrafficPathSpline",
     "Behaviour",
     true,
     {"movementSpline",
      "linkedPath",
      "lengthList",
      "speedList",
      "speedListMultiplier",
      "positionList",
      "linkedGenericTrafficVehicleList",
      "positionListTransform",
      "positionListLastY",
      "positionListLastTerrainNormal",
      "updateTimerList",
      "rayCastingTimerList",
      "firstTImeHereCounterList",
      "stepPointsList",
      "splineExtraSpeed",
      "numPoints",
      "points",
      "distances",
      "Length",
      "p0n",
      "p1n",
      "p2n",
      "p3n",
      "i",
      "P0",
      "P1",
      "P2",
      "P3",
      "smoothRoute",
      "debugEnabled",
      "active",
      "playerObj3",
      "fps3",
      "appear"}},
    {"traffic::GenericObject", "GenericObjectBase", true, {}},
    {"GenericTrafficVehicle",
     "traffic::GenericObject",
     true,
     {"impostorMaxSpeed",
      "impostorAceleration",
      "impostorDeceleration",
      "maxDistanceBeforeEnableSuperBrake",
      "timeBeforeContinueInTheSpline",
      "playerObj2",
      "fps2",
      "offsetToFaceNormals",
      "speedControledByKeys",
      "keysInDecreasingSpeed",
      "keyToIncreaseAcceleration",
      "keyToDecreaseAcceleration",
      "keyToIncreaseMaxSpeed",
      "keyToDecreaseMaxSpeed",
      "canBeEnabled",
      "linkedTrafficVehiclePath",
      "actualImpostorSpeed",
      "actualImpostorAcceleration",
      "canotBeMovedBySplineCounter",
      "moveDirection",
      "lastDetectedThing",
      "AITarget",
      "totalDistanceToNextTarget"}},
    {"CarTrafficVehicle",
     "GenericTrafficVehicle",
     true,
     {"carController", "Real", "Impostor", "ImpostorCarBody", "firstDetectionTime", "destroyon", "carrun",
      "claxon", "car", "damagecar", "playerObj", "fps", "myTransform", "move", "returnon"}},
    {"CarTrafficVehicleWheelsRotator",
     "Behaviour",
     true,
     {"forward", "actualGenericTrafficVehicle", "baseLocalRotation", "rotationX"}},
    {"GenericTrafficVehicleImpostor",
     "Behaviour",
     true,
     {"parentGenericTrafficVehicle", "taxi", "carController"}},
    {"GenericTrafficVehicleImpostorCollisionHandler", "Behaviour", true, {"playerObj"}},
    {"GenericTrafficVehicleImpostorSound",
     "Behaviour",
     true,
     {"engineSoundStyle",    "lowAccelClip",       "lowDecelClip", "highAccelClip",
      "highDecelClip",       "pitchMultiplier",    "lowPitchMin",  "lowPitchMax",
      "highPitchMultiplier", "maxRolloffDistance", "dopplerLevel", "useDoppler",
      "m_LowAccel",          "m_LowDecel",         "m_HighAccel",  "m_HighDecel",
      "m_StartedSound",      "actualImpostor",     "source",       "activate"}},
    {"TrafficVehicleHandler",
     "Behaviour",
     true,
     {"maxPool",
      "drawPathsInRealTime",
      "vehiclePriorityByAngle",
      "forceCarsWorkingDistance",
      "carsWorkingDistance",
      "jumpForGenericObjectCounter",
      "forceNoJumpForGenericObject",
      "GlobalCarsSpeedMultiplier",
      "probabilityToGetRunnerCars",
      "timeRangeBetweenUpdates",
      "workingDistancePercetangeToApplyRange",
      "setToTerrainPosition",
      "setToTerrainNormals",
      "timeRangeBetweenRayCasting",
      "normalFacingSpeed",
      "simulateFramerateForDebug",
      "targetFramerateForDebug",
      "useGlobalSuperBrake",
      "globalMaxDistanceBeforeEnableSuperBrake",
      "genericObjectList",
      "TrafficVehiclePathPointList",
      "firstTime",
      "delayon",
      "actualGenericObjectCounter",
      "playerObj3",
      "showFirstTimeWarnings",
      "workingDistance"}},
    {"TrafficVehicleHandlerExtended", "TrafficVehicleHandler", true, {"weHaveToAddComponents"}},
    {"traffic::BasicDefines", "", false, {}},
    {"traffic::BasicFunctions", "Behaviour", true, {}},
    {"traffic::GenericTrafficLight", "GenericTrafficLightBase", true, {}},
    {"ComplexTrafficLight",
     "traffic::GenericTrafficLight",
     true,
     {"timeInOrange", "actualRenderer", "TimeText"}},
    {"traffic::SimpleTrafficLight", "traffic::GenericTrafficLight", true, {"actualRenderer", "TimeText"}},
    {"ComplexTrafficLightsGroup",
     "Behaviour",
     true,
     {"inversed", "timeInGreen", "timeInRed", "timeInOrange", "firstTime", "ComplexTrafficLightList"}},
    {"ComplexTrafficLightsZone",
     "Behaviour",
     true,
     {"synchronizationTime", "timeInOrange", "TrafficLightsGroupList"}},
    {"TrafficVehicleKiller", "Behaviour", true, {}},
    {"GenericTrafficVehicleKiller", "Behaviour", true, {"damage"}},
    {"GenericTrafficVehicleKillerThrower",
     "traffic::GenericObject",
     true,
     {"objetctsToThrowList", "actualIndex"}},
    {"GenericTrafficVehicleAndPedsKillerThrower",
     "traffic::GenericObject",
     true,
     {"objetctsToThrowList", "actualIndex"}},
    {"traffic::ScaryZone", "GenericScaryZone", true, {}},
    {"traffic::NonStopZone", "GenericNonStopZone", true, {}},
    {"traffic::MaterialRandomizer", "Behaviour", true, {"materialList"}},
    {"traffic::DisableCastShadowsForAllInside", "Behaviour", true, {}},
    {"traffic::DisableReceiveShadowsForAllInside", "Behaviour", true, {}},
    {"PathLineDrawer",
     "Behaviour",
     true,
     {"showPointsColorAndSizeSettings",
      "normalPathPointsColor",
      "normalPathColor",
      "normalArrowsColor",
      "specialPathPointsColor",
      "specialPathColor",
      "specialArrowsColor",
      "borderColor",
      "sphereSize",
      "drawNotSmoothLinesAndArrows",
      "editorVisualisationSubsteps",
      "pointList",
      "numPoints",
      "points",
      "distances",
      "Length",
      "smoothRoute",
      "p0n",
      "p1n",
      "p2n",
      "p3n",
      "i",
      "P0",
      "P1",
      "P2",
      "P3"}},
    {"thrower::BasicDefines", "", false, {}},
    {"IndividualHandler",
     "Behaviour",
     true,
     {"drawPathsInRealTime",
      "workingDistance",
      "maxPool",
      "maxDensity",
      "noNavMeshHandle",
      "fixedYForIndividuals",
      "individualsScaleMultiplier",
      "individualsSpeedMultiplier",
      "createScaryZonesOnIndividualsHit",
      "scaryTime",
      "scaryRadious",
      "jumpForGenericObjectCounter",
      "jumpForIndividualPathPoint",
      "forceNoJumpForGenericObject",
      "ignorePedestriansCollidersEnabled",
      "pedestrianCollisionsEnabled",
      "specialCollisionsMode",
      "maleScreamSoundList",
      "femaleScreamSoundList",
      "maleScreamAudiosourceIndex",
      "maleScreamAudiosourceList",
      "femaleScreamAudiosourceIndex",
      "femaleScreamAudiosourceList",
      "genericObjectList",
      "individualPathPointList",
      "firstUpdate",
      "actualGenericObjectCounter",
      "actualIndividualPathPointCounter",
      "delayon",
      "playerObj3",
      "scaryZoneIndex",
      "scaryZoneList",
      "scaryZoneTimerList"}},
    {"IndividualHandlerExtended",
     "IndividualHandler",
     true,
     {"MainCharacterIsAScaryZoneWhenShoots", "MainCharacterScaryZone", "MainCharacterScaryZoneTimer",
      "weHaveToAddComponents"}},
    {"IndividualPathPoint",
     "GenericPathPoint",
     true,
     {"index", "probability", "type", "LinkedNormalIndividualPoint", "LinkedNormalIndividualPointReverse",
      "LinkedSpecialIndividualPathPointList", "linkedPath", "go", "playerObj", "linkedGenericIndividual",
      "LinkedTotalIndividualPathPointList", "totalProbability", "originalBoxColliderSize"}},
    {"IndividualPath",
     "Behaviour",
     true,
     {"density", "autoHalfWayPoints", "recalculatePathPivotUsingChildPoints", "IndividualTemplateList",
      "pointsRandomVariation", "bidirectional", "NormalIndividualPathPointList",
      "SpecialIndividualPathPointList", "lastCentroid"}},
    {"GenericIndividualPool", "", false, {"baseTemplate", "genericIndividualList", "linkedIndividualPath"}},
    {"pedestrians::BasicDefines", "", false, {}},
    {"pedestrians::BasicFunctions", "", false, {}},
    {"pedestrians::GenericObject", "GenericObjectBase", true, {}},
    {"GenericIndividual",
     "pedestrians::GenericObject",
     true,
     {"baseLife",
      "baseRotationRange",
      "gender",
      "state",
      "scared",
      "idleProbability",
      "walkingrobability",
      "runningProbability",
      "totalStatesProbability",
      "idleStateTimeRange",
      "walkingStateTimeRange",
      "runningStateTimeRange",
      "walkingSpeed",
      "runningSpeed",
      "attackingSpeed",
      "runningFromAttackerSpeed",
      "scaredSpeed",
      "basePathPoint",
      "targetPathPoint",
      "randomNormalStateCounter",
      "agent",
      "lastScaryZone",
      "lastSafeZone",
      "scaredTime",
      "actualLife",
      "allowDebugApocalypse",
      "defaultBehavior",
      "actualBehavior",
      "braveProbability",
      "fearfulgrobability",
      "neutralProbability",
      "totalBehaviorProbability",
      "braveRunningDistance",
      "braveWalkingDistance",
      "targetToAttack",
      "actualSpeed",
      "playerObj",
      "fps",
      "gorandom",
      "genericRendererBase",
      "lastSafeZoneAchieved"}},
    {"PedestrianIndividual",
     "GenericIndividual",
     true,
     {"Character", "actualAnimator", "actualController", "actualAnimation", "handlingHitReceivement",
      "animationBeforeHit", "init", "originalScale"}},
    {"pedestrians::ScaryZone", "GenericScaryZone", true, {"workingDistance"}},
    {"pedestrians::NonStopZone", "GenericNonStopZone", true, {}},
    {"GlobalScarer",
     "Behaviour",
     true,
     {"keycodeToScareAll", "scaredTime", "safeZone", "scarnow", "safeZonesList", "safeZoneTotalProbability"}},
    {"GenericIndividualBehaviourChanger", "Behaviour", true, {"lastDetectedGenericIndividual"}},
    {"ExtendedIndividualBehaviourChanger",
     "GenericIndividualBehaviourChanger",
     true,
     {"keycodeToScareAll", "scaredTime", "safeZone", "safeZonesList", "safeZoneTotalProbability"}},
    {"GenericIndividualDetector", "Behaviour", true, {}},
    {"IgnorePedestriansCollider", "Behaviour", true, {"ignoreEnabled"}},
    {"IgnorePedestriansColliderAdder", "Behaviour", true, {"doIt"}},
    {"pedestrians::GenericTrafficLight", "GenericTrafficLightBase", true, {}},
    {"pedestrians::SimpleTrafficLight",
     "pedestrians::GenericTrafficLight",
     true,
     {"materialForRed", "materialForGreen", "listOfObjectsToChangeMaterial", "SubMaterialIndex",
      "actualRenderer", "TimeText"}},
    {"GenericIndividualKiller", "GenericKiller", true, {}},
    {"GenericIndividualKillerThrower",
     "pedestrians::GenericObject",
     true,
     {"objetctsToThrowList", "actualIndex"}},
    {"pedestrians::MaterialRandomizer", "Behaviour", true, {"materialList"}},
    {"pedestrians::DisableCastShadowsForAllInside", "Behaviour", true, {}},
    {"pedestrians::DisableReceiveShadowsForAllInside", "Behaviour", true, {}},
    {"CatchableItem", "Behaviour", true, {"itemType", "disableOnDistance", "healthToRestore"}},
    {"CatchableItemsHandler",
     "Behaviour",
     true,
     {"CatchableItemMoney", "probabilityToThrowSomething", "CatchableItemMoneyIndex",
      "CatchableItemMoneyList"}},
    {"RestorablePhysicObject", "Behaviour", true, {"basePosition", "baseRotation", "actualRigidbody"}},
    {"RestorablePhysicObjectsHandler", "Behaviour", true, {"restoringDistance"}},
    {"pickups::BasicDefines", "", false, {}},
    {"AnimatedPedestrian", "GenericEnemy", true, {"actualPedestrianIndividual"}},
};

// Each row ties an enum type to its registered name and its member names in order. The type is a
// template argument, so removing or renaming the enum breaks the build here, while the two kinds
// of text beside it are only compared at run time. The name includes the enclosing class because
// the short one is not unique: TrafficVehiclePathPoint and IndividualPathPoint each have a cType,
// both with normal and special, and they are separate types that need separate rows.
// GenericIndividual has three rows, one each for its state, gender and behaviour.
const EnumRow kEnums[] = {
    {&reflection::EnumInfoOf<TrafficVehiclePathPoint::cType>,
     "TrafficVehiclePathPoint::cType",
     {"normal", "special"}},
    {&reflection::EnumInfoOf<GenericTrafficVehicleImpostorSound::EngineAudioOptions>,
     "GenericTrafficVehicleImpostorSound::EngineAudioOptions",
     {"Simple", "FourChannel"}},
    {&reflection::EnumInfoOf<IndividualPathPoint::cType>,
     "IndividualPathPoint::cType",
     {"normal", "special"}},
    {&reflection::EnumInfoOf<GenericIndividual::cState>,
     "GenericIndividual::cState",
     {"idle", "walking", "attacking", "running", "scared", "runningFromAttacker", "dead"}},
    {&reflection::EnumInfoOf<GenericIndividual::cGender>,
     "GenericIndividual::cGender",
     {"male", "female", "other"}},
    {&reflection::EnumInfoOf<GenericIndividual::cBehavior>,
     "GenericIndividual::cBehavior",
     {"random", "brave", "fearful", "neutral"}},
    {&reflection::EnumInfoOf<CatchableItem::cCatchableItem>,
     "CatchableItem::cCatchableItem",
     {"money", "firstaidkit", "ammunition"}},
};

}  // namespace

// The base column lets a chain be followed from row to row: CarTrafficVehicle names
// GenericTrafficVehicle, whose row names traffic::GenericObject, whose row names
// GenericObjectBase. The chain leaves the table there, because shared bases such as Behaviour,
// GenericObjectBase, GenericPathPoint and GenericScaryZone appear only as bases and have no row.
// Both sides of the city meet in them: the traffic and the pedestrian path points each derive from
// GenericPathPoint. Moving a field from a class to its base therefore changes the row of each
// class involved, even if the derived class can still use it.
TEST(CityRegistry, EveryClassIsKnownByNameWithItsBaseAndFields) {
    // The whole table goes in, so a new class needs a row and no new test. A class without a row
    // is not looked at here. When a class gains, loses or renames a registered field, its row has
    // to change with it. Similar classes are no guide to each other: pedestrians::ScaryZone lists
    // workingDistance where traffic::ScaryZone lists nothing, and the pedestrian
    // SimpleTrafficLight lists six fields where the traffic one lists two.
    ExpectEveryClassKnownWithItsBaseAndFields(kClasses);
}

// Creation starts from the registered text and not from a C++ type, so this covers something the
// test above cannot: a class may be described correctly and still not be creatable. The qualifier
// matters here. traffic::MaterialRandomizer and pedestrians::MaterialRandomizer have the same base
// and the same single field, so only the full name tells which of the two is wanted.
TEST(CityRegistry, ComponentsCanBeCreatedByName) {
    // Uses the same rows as the test above, so a class added to the table is covered by both. The
    // third value can differ between classes with the same short name: traffic::BasicFunctions
    // derives from Behaviour and is marked true, while pedestrians::BasicFunctions is marked
    // false. Copying a row from one side to the other therefore calls for a look at the class
    // itself.
    ExpectComponentsCreatableByName(kClasses);
}

// Order counts as well as spelling. An enumerator without an explicit value takes its number from
// its place, so swapping two members changes what a stored number means although the set of names
// stays the same. In GenericIndividual::cState, for example, idle is listed first and dead
// seventh; putting dead before scared would no longer match the row, even with all seven names
// present.
TEST(CityRegistry, EnumsKeepTheirMembersInOrder) {
    // Only enums with a row are checked, seven in all from five classes. A new member has to be
    // written into its row at the same place as in the enum. Adding it at the end leaves the
    // places of the earlier members as they were, while inserting it in the middle moves those
    // after it.
    ExpectEnumMembersInOrder(kEnums);
}
