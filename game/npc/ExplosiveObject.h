#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

class FPSPlayer;
class GameObject;
class Transform;
class VCXEnterExitCar;
class VCXMobileButtons;
class WeaponEffects;

// Anything that blows up: props, grenades, rockets, cars and mission targets.
class ExplosiveObject : public Behaviour {
  public:
    float hitPoints = 100.0f;
    float initialhitpoints = 0.0f;
    float explosionDamage = 200.0f;
    float damageDelay = 0.2f;
    float blastForce = 15.0f;
    float radius = 7.0f;
    LayerMask blastMask;
    LayerMask obstructionMask;
    float explosionDamageAmt = 0.0f;
    Ref<Collider> hitCollider;
    Ref<Rigidbody> hitRigidbody;
    bool detonated = false;
    bool audioPlayed = false;
    int objectPoolIndex = 0;
    Ref<Transform> myTransform;
    Ref<AudioSource> aSource;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    Ref<Transform> playerTransform;
    Ref<GameObject> cameraobj;
    Ref<Transform> cameraTransform;
    Ref<Camera> cameracamera;
    Ref<WeaponEffects> WeaponEffectsComponent;
    bool detonatecar = false;
    bool explosiveon = false;
    bool incar = false;
    bool nowactive = false;
    bool die = false;
    Ref<Transform> respawn;
    Ref<VCXEnterExitCar> enter;
    Ref<VCXMobileButtons> mobile;
    bool rocket = false;
    bool rocketon = false;
    bool truckobjective = false;
    bool vip = false;
    bool airplane = false;
    bool vanhostages = false;
    bool flatbedgold = false;
    bool enterfinalgold = false;
    bool enterfinalrescue = false;
    bool lifebarobj = false;
    Ref<GameObject> lifebar;
    Ref<GameObject> lifebarturn;
    Ref<Image> life;
    float heightbar = 0.0f;
    Ref<GameObject> objective;
    Ref<GameObject> objred;
    Ref<Transform> objredtransform;
    Ref<Transform> obtrans;
    float targetDistance100 = 0.0f;
    int changedistante = 0;
    int mydistante = 0;
    bool deadobj = false;
    bool change = false;
    Ref<Image> objectiveimage;
    bool objectiveimage500 = false;
    bool objectiveimage1000 = false;

    void Start() override;
    void OnEnable() override;

    // One hit; at 0 hit points a prop, grenade or rocket blows up (cars and mission targets have their own
    // ends).
    void ApplyDamage(float damage);
    // The blast: after `damageDelay`, the effect, the sound and the damage to everything in reach.
    Routine Detonate();
    Routine DetectDestroyed();
    void ResetExplosiveObject();
    // The mission targets and the player's cars.
    void OnTriggerEnter(Collider& other) override;
    // The car is restored now: repaired 4 s later and put back at its respawn point.
    void resetcar();
    // A destroyed truck or killed boss goes away after 1 s, 1 s and 0.1 s.
    void revivetruck();
    void revivevip();
    void revivevip2();
    Routine revivecar();
    Routine revivetruckobj();
    Routine revivevipobj(float wait);
    Routine delayrocket();
    Routine delayairplaneoff();
    Routine delayinit();
    Routine delaydistance();
    Routine delaylife();
    Routine delayobjective();

  private:
    void FindPlayer();
    bool IsPlainExplosive() const;
    Routine delayoff();
    void PlayBlast();
    void DamageInReach();
    bool Shielded(const Collider& collider) const;
    void HitOnStreet(GameObject& target, Collider& collider) const;
    void HitCharacterLayer(GameObject& target) const;
    void HitLooseProp(GameObject& target) const;
    static void ThrowUpAndTip(GameObject& target);
    void ThrowTrafficCar(GameObject& target) const;
    void HitMissionTarget(ExplosiveObject& target) const;
    void PoliceStep() const;
    void SetOwnCollidersEnabled(bool enabled);
    void RestartEffectAt(GameObject* effect, const Vector3& position) const;
    void SetUpTarget();
    bool IsMissionVehicle() const;
    void CarDamage();
    void Wreck();
    void ShowCarParts(bool intact);
    void SetChildShown(int child, bool shown) const;
    void KillBoss();
    void ScaleMarker();
    void PrepareLifeBarAndMarker();
    void PlaceLifeBar();
    bool CarMoving() const;
    void CarContact(Collider& other);
    void RunOver(GameObject& touched, bool moving);
    void MissionPointContact(Collider& other);
};
