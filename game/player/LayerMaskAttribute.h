#pragma once

// Editor decoration of a field.
class LayerMaskAttribute {
  public:
};
