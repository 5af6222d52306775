/*
 * Turns log calls into lines of text and passes each to one destination. The printf-style
 * functions format on the calling thread, then `write` takes the lock and calls the installed
 * sink, or standard error when the sink is empty. Reports of missing things take the same path
 * unless the calling thread has silenced them.
 */
#include "platform/core/log.h"

#include "platform/core/strings.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace ravok {
namespace {

struct LogState {
    // Recursive, because a sink that itself logs comes back into `write` on the same thread with
    // the lock held.
    std::recursive_mutex mutex;
    LogSink sink;
    // Atomic, since `setLogVerbose` and direct calls of `writeLogToStandardError` touch it without
    // the mutex.
    std::atomic<bool> verbose = false;
};

LogState& state() {
    // Never destroyed: destructors of statics may still log.
    static auto& s_state = *new LogState();
    return s_state;
}

// A depth rather than a flag, so that scopes nest: after two constructions, the first destructor
// leaves 1 and the thread stays silent.
thread_local int s_missingAllowedDepth = 0;

void write(LogLevel level, std::string_view tag, std::string_view message) {
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(level, tag, message);
    } else {
        writeLogToStandardError(level, tag, message);
    }
}

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void writeLogToStandardError(LogLevel level, std::string_view tag, std::string_view message) {
    if (level >= LogLevel::Missing || state().verbose) {
        const std::string line = std::string(tag).append(": ").append(message).append("\n");
        std::fputs(line.c_str(), stderr);
    }
}

void setLogVerbose(bool verbose) {
    state().verbose = verbose;
}

void logDebug(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, tag, strFormatList(format, arguments));
    va_end(arguments);
}

void logInfo(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Info, tag, strFormatList(format, arguments));
    va_end(arguments);
}

void logError(const char* tag, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, tag, strFormatList(format, arguments));
    va_end(arguments);
}

void logMissing(std::string_view kind, std::string_view name) {
    if (s_missingAllowedDepth == 0) {
        write(LogLevel::Missing, "missing", std::string(kind).append(" \"").append(name).append("\""));
    }
}

MissingAllowed::MissingAllowed() {
    ++s_missingAllowedDepth;
}

MissingAllowed::~MissingAllowed() {
    --s_missingAllowedDepth;
}

} // namespace ravok
