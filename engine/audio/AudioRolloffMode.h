#pragma once

// How a 3D sound fades between minDistance and maxDistance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };
