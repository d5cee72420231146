#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Debug.h"

struct LogMessage {
    LogSeverity severity;
    std::string text;
};

// Records the log while it lives, so a test can check what was reported.
// Captures nest: every live capture records each message. Messages are not
// printed while any capture is alive, unless one of them was made with `echo`.
class LogCapture {
  public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& messages() const { return messages_; }
    std::size_t Count(LogSeverity severity) const;
    // True when any recorded message (of any severity) contains `text`.
    bool Contains(std::string_view text) const;
    bool Contains(LogSeverity severity, std::string_view text) const;
    void Clear() { messages_.clear(); }

  private:
    friend class Debug;
    // Hands the message to every live capture; true when it should not be printed.
    static bool Record(LogSeverity severity, std::string_view text);

    std::vector<LogMessage> messages_;
    bool echo_;
};
