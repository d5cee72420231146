#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/city/CityLayout.h"

class AnimationClip;
class AudioClip;
class CityMaterials;
class GameObject;
class RuntimeAnimatorController;

// The city's pedestrians: the handler, a walking path round every block's sidewalk with its trigger
// points in a loop, and the pedestrian templates the paths' pools copy: a humanoid of boxes whose
// animator has the six states a pedestrian plays (idle, walk, run, attack and two hit reactions), a
// one-body ragdoll, a blood pool shown at death and a navigation agent; and the screams, two a gender.
class CityPedestrians {
  public:
    static constexpr int kTemplates = 4;
    static constexpr float kPointSpacing = 30.0f;  // metres between a footpath's points
    static constexpr float kPointTrigger = 2.0f;   // edge of a point's trigger box
    // The city has thousands of points: a pass handles this many, so that each point is seen every few
    // seconds.
    static constexpr int kPointsPerFrame = 150;

    CityPedestrians(const CityLayout& layout, CityMaterials& materials)
        : layout_(layout), materials_(materials) {}
    void Build(std::vector<GameObject*>& roots);

  private:
    void BuildFootpath(GameObject* parent, const CityBlock& block);
    GameObject* BuildPedestrian(GameObject* parent, int index, const Color& shirt,
                                RuntimeAnimatorController* moves);
    static RuntimeAnimatorController* BuildMoves();
    static AnimationClip* Swing(const char* name, float period, float legs, float arms, bool loop);
    static AnimationClip* Flinch(const char* name, float lean, float side);
    // A short made scream: a wavering tone that falls from `pitch` and fades.
    static AudioClip* Scream(const std::string& name, float pitch);

    const CityLayout& layout_;
    CityMaterials& materials_;
};
