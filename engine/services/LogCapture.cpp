/*
 * Keeps a list of the live captures and copies each reported message into all of them.
 * Construction adds a capture, destruction removes it, and Record's result tells Debug whether to
 * print.
 */
#include "engine/services/LogCapture.h"

#include <algorithm>

namespace {

std::vector<LogCapture*>& LiveCaptures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

}  // namespace

LogCapture::LogCapture(bool echo) : echo_(echo) {
    LiveCaptures().push_back(this);
}

LogCapture::~LogCapture() {
    // Removes by address, so captures may end in any order.
    std::erase(LiveCaptures(), this);
}

std::size_t LogCapture::Count(LogSeverity severity) const {
    return std::count_if(messages_.begin(), messages_.end(),
                         [severity](const LogMessage& m) { return m.severity == severity; });
}

bool LogCapture::Contains(std::string_view text) const {
    // An empty `text` is found in every message, so it matches as soon as one is recorded.
    return std::any_of(messages_.begin(), messages_.end(),
                       [text](const LogMessage& m) { return m.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogSeverity severity, std::string_view text) const {
    return std::any_of(messages_.begin(), messages_.end(), [&](const LogMessage& m) {
        return m.severity == severity && m.text.find(text) != std::string::npos;
    });
}

bool LogCapture::Record(LogSeverity severity, std::string_view text) {
    auto& captures = LiveCaptures();
    if (captures.empty()) return false;
    bool echo = false;
    for (LogCapture* capture : captures) {
        capture->messages_.push_back({severity, std::string(text)});
        echo = echo || capture->echo_;
    }
    // One echoing capture is enough to let the message print, and it prints once however many
    // echo.
    return !echo;
}
