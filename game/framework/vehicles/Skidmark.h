#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/framework/vehicles/SkidMarkSection.h"

// Skid-mark mesh of the framework car.
class Skidmark : public ::Behaviour {
  public:
    float markWidth = 0.2f;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    int maxMarks = 1024;
    int indexShift = 0;
    int numMarks = 0;
    std::vector<::SkidMarkSection> skidmarks;
    bool updated = false;

    // Lays a section; returns its number for the next call's `lastIndex` (-1 breaks the strip),
    // or -1 for a negative intensity.
    int AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity, int lastIndex);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    ::SkidMarkSection& SectionNumbered(int number);
    void SetEdges(::SkidMarkSection& section, const Vector3& dir) const;
    void RebuildMesh();
};
