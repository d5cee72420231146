#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

// Bones of a humanoid body, as an Animator finds them.
enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LastBone
};

// Maps humanoid bones to transform paths below the animated object. A bone
// without a path is found by its own name ("LeftUpperArm", "Head", …).
class Avatar : public Object {
  public:
    static const char* BoneName(HumanBodyBones bone);

    void SetBonePath(HumanBodyBones bone, std::string path);
    const std::string& bonePath(HumanBodyBones bone) const;
    bool isHuman = true;
    bool isValid() const { return true; }

  private:
    std::vector<std::string> paths_ = std::vector<std::string>(static_cast<size_t>(HumanBodyBones::LastBone));
};
