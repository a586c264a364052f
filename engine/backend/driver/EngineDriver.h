#pragma once
// Runs the engine headless for tests and scripts: a director on virtual
// time (qv::TimeSource, from 0 for each driver), with the null backend (no pixels) or the offscreen one (SDL's
// software renderer, bit-exact from run to run). Input is queued and
// handled by the next frame, as the window's would be.
//
//   EngineDriver drv;                    // null backend, 640 × 960
//   drv.runScene(scene);                 // shows it (a frame of no time)
//   drv.advance(0.5);                    // 30 frames of 1/60 s
//   drv.tapNode("menu/btOk");            // touch down + up on its centre, one frame
//   drv.screenshot("out.png");           // offscreen only
//
// One driver at a time: it owns the director's set-up. Made and destroyed,
// it resets the director, the texture cache, the installed rasterizer and
// codec, and drops tasks still waiting in the main-thread queue; destroyed,
// it gives the time source back the kind of time it had before.

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/InputEvent.h"

namespace qv {

class Director;
class FontRasterizer;
class Image;
class ImageCodec;
class Node;
class Renderer;
class Scene;

struct DriverOptions {
    Size size{640, 960};
    bool offscreen = false;  // false: the null backend
    double frameInterval = 1.0 / 60;
};

class EngineDriver {
public:
    explicit EngineDriver(const DriverOptions& options = DriverOptions());
    ~EngineDriver();
    EngineDriver(const EngineDriver&) = delete;
    EngineDriver& operator=(const EngineDriver&) = delete;

    Director& director();
    Renderer& renderer() { return *m_renderer; }
    // False when the offscreen backend was asked for but could not start
    // (it then falls back to the null backend).
    bool isOffscreen() const { return m_offscreen; }

    // Replaces the running scene and runs a frame without advancing time.
    void runScene(Scene* scene);
    // One frame after advancing the clock by the frame interval.
    void step();
    void advanceFrames(int frames);
    // As many frames as fit in `seconds` (rounded to the nearest frame).
    void advance(double seconds);

    void touchDown(const Vec2& world, int id = 0);
    void touchMove(const Vec2& world, int id = 0);
    void touchUp(const Vec2& world, int id = 0);
    void touchCancel(const Vec2& world, int id = 0);
    // Down and up at the point, handled in one frame.
    void tap(const Vec2& world);
    // Taps the centre of the node at `path` in the running scene (read by
    // qv::nodeAtPathInScene, the rules of every child path); false when
    // there is none.
    bool tapNode(const std::string& path);
    Node* findNode(const std::string& path) const;
    // Queued; handled by the next frame.
    void keyDown(KeyCode k);
    void keyUp(KeyCode k);
    // Press and release, one frame.
    void key(KeyCode k);
    void accelerometer(double x, double y, double z);
    void typeText(const std::string& utf8);

    // The last drawn frame (offscreen only; null otherwise).
    Image* capture();
    bool screenshot(const std::string& pngPath);

private:
    bool m_wasVirtual = false;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<FontRasterizer> m_fonts;
    std::unique_ptr<ImageCodec> m_codec;
    bool m_offscreen = false;
};

}  // namespace qv
