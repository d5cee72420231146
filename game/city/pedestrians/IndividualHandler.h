#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioClip;
class AudioSource;
class GameObject;
class GenericIndividual;
class IndividualPathPoint;
namespace pedestrians {
class GenericObject;
class ScaryZone;
}  // namespace pedestrians

// The scene's pedestrian handler; its settings are read by every pedestrian.
class IndividualHandler : public ::Behaviour {
  public:
    static inline Ref<::IndividualHandler> Singleton;
    // Every pedestrian; emptied when the handler is destroyed.
    static inline std::vector<Ref<::GenericIndividual>> GenericIndividualList;

    bool drawPathsInRealTime = true;
    float workingDistance = 40.0f;
    int maxPool = 9;
    int maxDensity = 99;
    bool noNavMeshHandle = false;
    float fixedYForIndividuals = 0.0f;
    float individualsScaleMultiplier = 1.0f;
    float individualsSpeedMultiplier = 1.0f;
    bool createScaryZonesOnIndividualsHit = false;
    float scaryTime = 22.0f;
    float scaryRadious = 40.0f;
    int jumpForGenericObjectCounter = 10;
    int jumpForIndividualPathPoint = 10;
    bool forceNoJumpForGenericObject = false;
    bool ignorePedestriansCollidersEnabled = false;
    bool pedestrianCollisionsEnabled = true;
    bool specialCollisionsMode = false;
    std::vector<Ref<::AudioClip>> maleScreamSoundList;
    std::vector<Ref<::AudioClip>> femaleScreamSoundList;
    int maleScreamAudiosourceIndex = 0;
    std::vector<Ref<::AudioSource>> maleScreamAudiosourceList;
    int femaleScreamAudiosourceIndex = 0;
    std::vector<Ref<::AudioSource>> femaleScreamAudiosourceList;
    std::vector<Ref<::pedestrians::GenericObject>> genericObjectList;
    std::vector<Ref<::IndividualPathPoint>> individualPathPointList;
    bool firstUpdate = true;
    int actualGenericObjectCounter = 0;
    int actualIndividualPathPointCounter = 0;
    bool delayon = false;
    Ref<::GameObject> playerObj3;
    int scaryZoneIndex = 0;
    std::vector<Ref<::pedestrians::ScaryZone>> scaryZoneList;
    std::vector<float> scaryZoneTimerList;

    virtual void NewIndividualKilling(::GameObject* /*actualIndividual*/, std::string /*hudName*/) {}
    virtual void AwakeExtended() {}
    virtual void UpdateExtended() {}
};
