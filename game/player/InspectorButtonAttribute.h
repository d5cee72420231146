#pragma once

#include <string>

// Editor decoration of a field.
class InspectorButtonAttribute {
  public:
    std::string MethodName;
    float ButtonWidth = 150.0f;
};
