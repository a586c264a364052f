#pragma once
// Script steps carried out on the running program: taps and keys go
// through the input router (so an open dialog gets them as a player's
// would), typed text goes to the open text entry, screenshots are taken
// from the frame drawn after the step.

#include <string>

#include "engine/core/Geometry.h"
#include "engine/shell/ScriptHost.h"

namespace qv {

class ShellRunner;
class Image;
class OverlayRenderer;

class ShellScriptHost : public ScriptHost {
public:
    ShellScriptHost(ShellRunner& runner, OverlayRenderer& renderer) : m_runner(runner), m_renderer(renderer) {}

    long long nowMs() const override;
    bool tapPoint(float x, float y, std::string& error) override;
    bool tapNode(const std::string& path, std::string& error) override;
    void pressKey(int keyCode) override;
    void shake() override;
    bool typeText(const std::string& utf8, std::string& error) override;
    bool screenshot(const std::string& path, std::string& error) override;
    void goBackground() override;
    void goForeground() override;

    // After each frame, with the frame's capture (null when none was
    // taken): writes a pending screenshot. False with error set when it
    // could not be written.
    bool afterFrame(Image* capture, std::string& error);

private:
    void tap(Vec2 p);

    ShellRunner& m_runner;
    OverlayRenderer& m_renderer;
    std::string m_pendingShot;
};

}  // namespace qv
