#pragma once

#include <functional>
#include <string_view>

namespace ravok {

enum class LogLevel {
    Debug,
    Info,
    /// The game asked for something that its assets do not have. Play tests fail on these.
    Missing,
    Error,
};

/// Receives every line, on the thread that logs it, one line at a time.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view message)>;

/// Sends the log somewhere else; an empty sink restores `writeLogToStandardError`.
void setLogSink(LogSink sink);
/// The default sink. It keeps debug and info lines to itself unless the log is verbose.
void writeLogToStandardError(LogLevel level, std::string_view tag, std::string_view message);
void setLogVerbose(bool verbose);

[[gnu::format(printf, 2, 3)]] void logDebug(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logInfo(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logError(const char* tag, const char* format, ...);

/// Reports that there is no `kind` ("file", "node", "slot", "bone", "animation", "sound") called `name`.
void logMissing(std::string_view kind, std::string_view name);

/// While one of these lives, `logMissing` is silent on this thread: for look-ups that only ask whether a thing exists.
class MissingAllowed {
public:
    MissingAllowed();
    ~MissingAllowed();
    MissingAllowed(const MissingAllowed&) = delete;
    MissingAllowed& operator=(const MissingAllowed&) = delete;
};

} // namespace ravok
