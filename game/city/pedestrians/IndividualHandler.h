#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/city/pedestrians/GenericIndividual.h"

class AudioClip;
class AudioSource;
class GameObject;
class IndividualPathPoint;
namespace pedestrians {
class GenericObject;
class ScaryZone;
}  // namespace pedestrians

// The scene's pedestrian handler; its settings are read by every pedestrian. It switches the
// pedestrian-side objects on and off by distance and asks the path points to spawn and despawn, in
// small batches inside short processing windows, plays the death screams and keeps a ring of scary zones.
class IndividualHandler : public ::Behaviour {
  public:
    static inline Ref<::IndividualHandler> Singleton;
    // Every pedestrian; emptied when the handler is destroyed.
    static inline std::vector<Ref<::GenericIndividual>> GenericIndividualList;

    // The processing window: shut this long, then open this long, for ever.
    static constexpr float kWindowShut = 1.0f;
    static constexpr float kWindowOpen = 0.1f;
    static constexpr int kScaryZoneCount = 22;
    static constexpr int kPedestrianLayer = 13;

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

    bool FirstUpdate() const { return firstUpdate; }

    // Called by a pedestrian when it dies.
    virtual void NewIndividualKilling(::GameObject* /*actualIndividual*/, std::string /*hudName*/) {}
    virtual void AwakeExtended() {}
    virtual void UpdateExtended() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // An "other" pedestrian screams as a man or a woman, even odds.
    void PlayScreamSoundByGender(::GenericIndividual::cGender gender);
    void PlayMaleScreamSound();
    void PlayFemaleScreamSound();
    // Moves the next zone of the ring to `position` and switches it on.
    void ThrowNewScaryZone(Vector3 position);

    Routine delay();

  protected:
    // An inactive, invisible trigger sphere carrying a pedestrian scary zone, parked far away.
    ::GameObject* CreateScaryZoneSphere(const std::string& name);

  private:
    void CreateScaryZoneRing();
    void CreateScreamSources(const std::vector<Ref<::AudioClip>>& clips,
                             std::vector<Ref<::AudioSource>>& sources);
    static void PlayScream(const std::vector<Ref<::AudioClip>>& clips,
                           std::vector<Ref<::AudioSource>>& sources, int& index);
    void HandleGenericObjectBatch();
    void HandlePathPointBatch();
};
