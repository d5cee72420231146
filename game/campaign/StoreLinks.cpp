/*
 * Looks up a named link in a JSON settings file in the data folder and opens it; the file is read
 * anew on each call, so an edit takes effect without a restart.
 */
#include "game/campaign/StoreLinks.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/Application.h"
#include "engine/services/Debug.h"

std::string StoreLinks::Address(std::string_view name) {
    const std::string path = Application::dataPath() + "/" + std::string(kFileName);
    std::ifstream file(path);
    if (!file) {
        Debug::LogWarning("StoreLinks: cannot read " + path + "; the \"" + std::string(name) +
                          "\" link stays closed");
        return {};
    }
    const nlohmann::json links = nlohmann::json::parse(file, nullptr, false);
    // Broken JSON parses to a discarded value, not an exception; that is no object, so it lands on
    // end() like a missing name.
    const auto entry = links.is_object() ? links.find(std::string(name)) : links.end();
    if (entry == links.end() || !entry->is_string()) {
        Debug::LogWarning("StoreLinks: " + path + " has no text entry \"" + std::string(name) +
                          "\"; the link stays closed");
        return {};
    }
    return entry->get<std::string>();
}

bool StoreLinks::Open(std::string_view name) {
    const std::string address = Address(name);
    return !address.empty() && Application::OpenURL(address);
}
