#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

class Mesh;

// Scene-wide skid-mark mesh fed by the wheels: a ring of sections in world space, rebuilt after a frame
// in which sections were laid.
class VCXSkidmarks : public ::Behaviour {
  public:
    // One section of a skid trail.
    struct MarkSection {
        Vector3 pos;
        Vector3 normal;
        Vector4 tangent;
        Vector3 posl;
        Vector3 posr;
        float intensity = 0.0f;
        // The section it continues, or -1 for the first of a trail.
        int lastIndex = 0;
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    int indexShift = 0;
    int numMarks = 0;
    std::vector<::VCXSkidmarks::MarkSection> skidmarks;
    bool updated = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Lays one section continuing `lastIndex` (-1 starts a trail) and returns its number, to pass as the
    // next section's `lastIndex`; -1 when nothing was laid (a negative intensity).
    int AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex);

  private:
    ::VCXSkidmarks::MarkSection& Slot(int markNumber);
    void RebuildMesh();

    Ref<::Mesh> mesh_;
};
