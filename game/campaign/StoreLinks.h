#pragma once

#include <string>
#include <string_view>

// The store pages the title screen links to. Their addresses are settings in the content file
// "links.json" ({"rate": "https://…", "more": "https://…"}), so they change without a new build.
class StoreLinks {
  public:
    static constexpr std::string_view kFileName = "links.json";
    static constexpr std::string_view kRate = "rate";
    static constexpr std::string_view kMore = "more";

    // The address under `name`; empty, with a warning naming the file, when the file, the entry or its
    // text is missing or broken.
    static std::string Address(std::string_view name);
    // Hands the address to Application::OpenURL, which opens only http and https addresses.
    static bool Open(std::string_view name);
};
