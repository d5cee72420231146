// Names of the service enums that content files write, registered with their real values.
#include "engine/core/TypeRegistry.h"
#include "engine/services/KeyCode.h"

namespace {
std::vector<std::pair<std::string, int64_t>> KeyCodeMembers() {
    std::vector<std::pair<std::string, int64_t>> members{{"None", 0}};
    for (int code = 1; code < 1024; ++code) {
        std::string name = KeyCodeEnumName(static_cast<KeyCode>(code));
        if (!name.empty()) members.emplace_back(std::move(name), code);
    }
    return members;
}
}  // namespace

[[maybe_unused]] static const bool g_keyCodeRegistered =
    TypeRegistry::RegisterEnumValues<KeyCode>("KeyCode", KeyCodeMembers());
