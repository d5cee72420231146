#pragma once

#include <string_view>

// Names of the values kept in the persistent key-value store, in one place so that the writer and every
// reader agree on them.
namespace StoreKeys {

inline constexpr std::string_view kGrannyNumber = "Grannynumber";  // grannies rescued so far
inline constexpr std::string_view kGranny = "Granny";              // the granny prize is unlocked
inline constexpr std::string_view kGranny1 = "Granny1";            // ... by the other route

}  // namespace StoreKeys
