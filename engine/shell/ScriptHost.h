#pragma once
// What a script step does to the running program. The app implements it on
// the engine (headless or windowed); tests implement it with a recorder.
// Every call happens on the frame thread, between two frames.

#include <string>

namespace qv {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // Milliseconds of the frame clock (virtual time under --fast).
    virtual long long nowMs() const = 0;

    // The actions return false with a reason in `error` when they cannot be
    // done (no such node, no text entry open, file not writable).
    virtual bool tapPoint(float x, float y, std::string& error) = 0;
    virtual bool tapNode(const std::string& path, std::string& error) = 0;
    virtual void pressKey(int keyCode) = 0;
    virtual void shake() = 0;
    virtual bool typeText(const std::string& utf8, std::string& error) = 0;
    // Writes the next drawn frame to `path`; the runner waits one frame after it.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    virtual void goBackground() = 0;
    virtual void goForeground() = 0;
};

}  // namespace qv
