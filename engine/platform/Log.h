#pragma once
// The engine log: printf-style lines with a level. Lines below the current
// threshold cost one comparison (check logEnabled() before formatting
// anything expensive). The sink is replaceable so that a front end, or a
// test, can take the lines over; the default writes to stderr.

#include <cstdarg>
#include <functional>
#include <string>

namespace qv {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

// Default threshold is Info: Verbose and Debug lines are dropped.
void setLogLevel(LogLevel level);
LogLevel logLevel();
inline bool logEnabled(LogLevel level);

// Replaces the sink; an empty function restores the stderr sink. Returns the
// previous sink. Not thread-safe against concurrent logging: set it at
// start-up or in a test's set-up.
LogSink setLogSink(LogSink sink);

void logLine(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logLineV(LogLevel level, const char* fmt, va_list args);

namespace detail {
extern int g_logThreshold;
}

inline bool logEnabled(LogLevel level) { return static_cast<int>(level) >= detail::g_logThreshold; }

}  // namespace qv

// Shorthands; the level test happens before the arguments are evaluated.
#define QV_LOG(level, ...) \
    do { if (::qv::logEnabled(level)) ::qv::logLine(level, __VA_ARGS__); } while (0)
#define QV_LOGV(...) QV_LOG(::qv::LogLevel::Verbose, __VA_ARGS__)
#define QV_LOGD(...) QV_LOG(::qv::LogLevel::Debug, __VA_ARGS__)
#define QV_LOGI(...) QV_LOG(::qv::LogLevel::Info, __VA_ARGS__)
#define QV_LOGW(...) QV_LOG(::qv::LogLevel::Warn, __VA_ARGS__)
#define QV_LOGE(...) QV_LOG(::qv::LogLevel::Error, __VA_ARGS__)
