/*
 * Formats printf-style lines and passes them to one replaceable sink. logLine() wraps its
 * arguments for logLineV(), which tests the threshold, builds the whole line and then calls the
 * sink, so a sink receives finished text without level tag or newline.
 */
#include "Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace qv {

namespace detail {
int g_logThreshold = static_cast<int>(LogLevel::Info);
}

namespace {

const char* levelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return "V";
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warn: return "W";
        case LogLevel::Error: return "E";
        default: return "?";
    }
}

void stderrSink(LogLevel level, const std::string& line) {
    // One fputs per line so lines of two threads do not interleave.
    std::string out = std::string(levelTag(level)) + " " + line + "\n";
    std::fputs(out.c_str(), stderr);
}

LogSink& sink() {
    // A function-local static, so the sink exists even when another static's constructor logs
    // first.
    static LogSink s = stderrSink;
    return s;
}

}  // namespace

void setLogLevel(LogLevel level) { detail::g_logThreshold = static_cast<int>(level); }
LogLevel logLevel() { return static_cast<LogLevel>(detail::g_logThreshold); }

LogSink setLogSink(LogSink s) {
    LogSink old = sink();
    sink() = s ? std::move(s) : LogSink(stderrSink);
    return old;
}

void logLineV(LogLevel level, const char* fmt, va_list args) {
    // Tested again here for callers that do not come through the QV_LOG macros.
    if (!logEnabled(level)) return;
    va_list copy;
    // The first vsnprintf uses up its va_list; args stays fresh for a second pass.
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return;
    std::string line;
    // n leaves out the terminator: 511 characters fit in small, 512 need the second pass with a
    // 513-byte buffer.
    if (static_cast<size_t>(n) < sizeof small) {
        line.assign(small, n);
    } else {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, args);
        line.assign(big.data(), n);
    }
    sink()(level, line);
}

void logLine(LogLevel level, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logLineV(level, fmt, args);
    va_end(args);
}

}  // namespace qv
