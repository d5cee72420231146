#pragma once
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;
class GameObject;

// Per-car chase distance and height, and the purchase locks read by the use action.
class VCXCarCameraConfig : public ::Behaviour {
  public:
    float distance = 10.0f;
    float height = 5.0f;
    Ref<::GameObject> playerObj;
    Ref<::FPSPlayer> fps;
    bool lockcar = false;
    bool hummer = false;
    bool buggy = false;
    bool sedan = false;
    bool classic = false;
    bool sport = false;
    bool suv = false;
    bool hummerlock = false;
    bool buggylock = false;
    bool sedanlock = false;
    bool classiclock = false;
    bool sportlock = false;
    bool suvlock = false;
    bool init = false;

    void Start() override;
    void OnEnable() override;

    Routine delaygetcar();
    // Clears the locks of every car type the player owns.
    void Unlock();
};
