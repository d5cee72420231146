#pragma once

#include <string>

// Editor decoration of a field.
class SeparatorAttribute {
  public:
    std::string title;
};
