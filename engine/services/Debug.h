#pragma once

#include <string_view>

enum class LogSeverity { Info, Warning, Error };

// The engine's log: every message goes to stderr with its severity in front,
// unless a LogCapture is alive and takes it.
class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs "Assertion failed: <message>" as an error when `condition` is false.
    static void Assert(bool condition, std::string_view message);

    static void Write(LogSeverity severity, std::string_view message);
    static std::string_view SeverityName(LogSeverity severity);
};
