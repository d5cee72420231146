#pragma once

// Helpers for pooled trail renderers.
class TrailRendererExtensions {
  public:
};
