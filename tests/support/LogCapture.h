#pragma once
// Collects the engine log's lines for the life of the fixture, at the given
// threshold, and restores the previous sink and threshold afterwards.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

struct LogCapture {
    explicit LogCapture(qv::LogLevel level = qv::LogLevel::Info) : oldLevel(qv::logLevel()) {
        qv::setLogLevel(level);
        oldSink = qv::setLogSink([this](qv::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        qv::setLogSink(oldSink);
        qv::setLogLevel(oldLevel);
    }
    size_t count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    bool contains(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines;
    qv::LogLevel oldLevel;
    qv::LogSink oldSink;
};
