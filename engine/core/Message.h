#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Object;

// The one argument a message, a button or an Invoke can carry.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vector3, Ref<Object>>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };
