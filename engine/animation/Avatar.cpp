/*
 * Registers the bone enum and the avatar's reflected field, and looks up a bone's fixed name or
 * its path on this avatar. Every lookup turns the enum into an index and checks the range first,
 * so LastBone or a bad cast gives an empty string, or is ignored when setting.
 */
#include "engine/animation/Avatar.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(HumanBodyBones, "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
              "LeftFoot", "RightFoot", "Spine", "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder",
              "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand", "RightHand",
              "LastBone");

REGISTER_CLASS(Avatar, Object) {
    FIELDS(isHuman);
}

const char* Avatar::BoneName(HumanBodyBones bone) {
    // Indexed by the enum value, so the order here must follow HumanBodyBones.
    static const char* const names[] = {"Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg",
                                        "RightLowerLeg", "LeftFoot",     "RightFoot",     "Spine",
                                        "Chest",         "Neck",         "Head",          "LeftShoulder",
                                        "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm",
                                        "RightLowerArm", "LeftHand",     "RightHand"};
    int i = static_cast<int>(bone);
    return i >= 0 && i < static_cast<int>(HumanBodyBones::LastBone) ? names[i] : "";
}

void Avatar::SetBonePath(HumanBodyBones bone, std::string path) {
    int i = static_cast<int>(bone);
    if (i >= 0 && i < static_cast<int>(paths_.size())) paths_[i] = std::move(path);
}

const std::string& Avatar::bonePath(HumanBodyBones bone) const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string none;
    int i = static_cast<int>(bone);
    return i >= 0 && i < static_cast<int>(paths_.size()) ? paths_[i] : none;
}
