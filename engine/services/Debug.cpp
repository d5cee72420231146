/*
 * Sends each log call through Write, which offers the message to a capture first and prints it to
 * stderr only when none takes it.
 */
#include "engine/services/Debug.h"

#include <cstdio>
#include <string>

#include "engine/services/LogCapture.h"

namespace {

// Builds the whole line first so that it goes out in a single write. The longest frame, "[warning]
// " plus the newline, is 11 characters, so the reserve of 12 avoids regrowth.
void Print(LogSeverity severity, std::string_view message) {
    std::string line;
    line.reserve(message.size() + 12);
    line += '[';
    line += Debug::SeverityName(severity);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogSeverity::Info, message);
}

void Debug::LogWarning(std::string_view message) {
    Write(LogSeverity::Warning, message);
}

void Debug::LogError(std::string_view message) {
    Write(LogSeverity::Error, message);
}

void Debug::Assert(bool condition, std::string_view message) {
    if (condition) return;
    std::string text = "Assertion failed: ";
    text += message;
    Write(LogSeverity::Error, text);
}

void Debug::Write(LogSeverity severity, std::string_view message) {
    if (LogCapture::Record(severity, message)) return;
    Print(severity, message);
}

std::string_view Debug::SeverityName(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info:
            return "info";
        case LogSeverity::Warning:
            return "warning";
        case LogSeverity::Error:
            return "error";
    }
    // Reached only by a value outside the three enumerators.
    return "log";
}
