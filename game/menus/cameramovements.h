#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Camera;
class GameObject;
class RenderTexture;

// Intro camera rig.
class cameramovements : public ::Behaviour {
  public:
    Ref<::Camera> Camera1;
    Ref<::Camera> Camera2;
    Ref<::GameObject> CameraTV;
    Ref<::RenderTexture> materialtv;
    Ref<::GameObject> Player;
    Ref<::GameObject> FpsCamera;
    Ref<::GameObject> Weapons;
    Ref<::GameObject> touchControlsPanel;

    // Starts the hand-over from the intro camera to play.
    void OnCamera();

  private:
    Routine HandOver();
};
