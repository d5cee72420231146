#pragma once

#include <string>

// Editor decoration of a field.
class CustomToggleAttribute {
  public:
    std::string title;
};
