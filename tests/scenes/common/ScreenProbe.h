#pragma once
// Small screens for the scene-base tests: a screen that counts its own
// instances and can be told to fail its creation step.

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "scenes/common/BaseScene.h"

namespace scenetest {

class ProbeScreen : public BaseScene {
public:
    static inline int alive = 0;
    ProbeScreen() { ++alive; }
    ~ProbeScreen() override { --alive; }
};

class OtherScreen : public BaseScene {};

// The base step succeeds, the screen's own step fails afterwards (as a
// screen whose layout file cannot be read would).
class FailingScreen : public ProbeScreen {
public:
    bool init() override { return BaseScene::init() && false; }
};

// Takes over the engine log while it lives.
struct LogLines {
    LogLines() {
        previous = qv::setLogSink([this](qv::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { qv::setLogSink(previous); }
    std::vector<std::string> lines;
    qv::LogSink previous;
};

}  // namespace scenetest
