/*
 * Reads the menus' addresses from a JSON settings file and opens them on request. Read turns an
 * unreadable file, broken text or a bad entry into a warning and empty strings, so callers can
 * pass any address on to Open, which skips empty ones.
 */
#include "game/menus/MenuLinks.h"

#include <nlohmann/json.hpp>

#include "engine/services/Application.h"
#include "engine/services/Debug.h"
#include "engine/services/TextFile.h"

namespace {

constexpr const char* kLinksFile = "/settings/menulinks.json";

// Absent and non-text values are treated alike, so a number under "store" also gives an empty
// string, while the other entries are still read.
std::string Entry(const nlohmann::json& doc, const char* key, const std::string& path) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) return it->get<std::string>();
    Debug::LogWarning(path + ": no text entry \"" + key + "\"; it stays empty");
    return {};
}

}  // namespace

MenuLinks MenuLinks::Get() {
    return Read({});
}

MenuLinks MenuLinks::Read(const std::string& requested) {
    const std::string path = requested.empty() ? Application::dataPath() + kLinksFile : requested;
    MenuLinks links;
    std::optional<std::string> text = TextFile::ReadAllText(path);
    if (!text) {
        Debug::LogWarning(path + ": cannot be read; the menu links stay empty");
        return links;
    }
    // The false turns off parse exceptions: broken text yields a discarded value, tested on the
    // next line. A JSON array parses but is refused there as well.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogWarning(path + ": not a JSON object; the menu links stay empty");
        return links;
    }
    links.privacy = Entry(doc, "privacy", path);
    links.store = Entry(doc, "store", path);
    links.maker = Entry(doc, "maker", path);
    links.advertisingId = Entry(doc, "advertisingId", path);
    return links;
}

void MenuLinks::Open(const std::string& address, const char* what) {
    if (address.empty()) {
        Debug::LogWarning(std::string("No address is set for the ") + what + " link");
        return;
    }
    Application::OpenURL(address);
}
