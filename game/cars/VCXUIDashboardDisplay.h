#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Text;
class VCXDashboardInputs;

// Labels beside the dashboard.
class VCXUIDashboardDisplay : public ::Behaviour {
  public:
    Ref<::VCXDashboardInputs> inputs;
    Ref<::Text> RPMLabel;
    Ref<::Text> KMHLabel;
    Ref<::Text> GearLabel;
};
