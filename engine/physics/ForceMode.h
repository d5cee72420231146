#pragma once

// How AddForce and friends interpret their vector.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
