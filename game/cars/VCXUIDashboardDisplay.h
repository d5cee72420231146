#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

class Text;
class VCXDashboardInputs;

// Labels beside the dashboard.
class VCXUIDashboardDisplay : public ::Behaviour {
  public:
    Ref<::VCXDashboardInputs> inputs;
    Ref<::Text> RPMLabel;
    Ref<::Text> KMHLabel;
    Ref<::Text> GearLabel;

    void Start() override;

    // The labels' texts for these readings: whole numbers, and "R" for a negative gear.
    static std::string RPMText(float rpm);
    static std::string GearText(float gear);

  private:
    Routine ShowReadings();
};
