/*
 * Sets up the process-wide engine singletons for one headless run and takes them down again. The
 * constructor picks a renderer and rasterizer, installs them and starts the virtual clock; the
 * destructor undoes this in an order that keeps the renderer reachable while textures go. In
 * between, input calls only queue events, and a frame handles them: a touch or key queued alone
 * waits until something runs a frame, while tap and key run one themselves.
 */
#include "engine/backend/driver/EngineDriver.h"

#include <cmath>

#include "engine/backend/null/NullFontRasterizer.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/NodePath.h"
#include "engine/core/Scene.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/TimeSource.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#ifdef QV_DRIVER_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace qv {

EngineDriver::EngineDriver(const DriverOptions& o) {
    Director& d = Director::inst();
    d.reset();
    TextureCache::inst().removeAll();
    MainThreadQueue::inst().clear();  // tasks left by an earlier run refer to its objects
#ifdef QV_DRIVER_HAS_SDL
    m_codec = createSdlImageCodec();
    if (o.offscreen) {
        // A failed creation leaves the renderer null and the offscreen flag false, and the null
        // renderer and rasterizer are then put in below.
        m_renderer = createOffscreenRenderer(o.size);
        if (m_renderer) {
            m_fonts = createSdlFontRasterizer();
            m_offscreen = true;
        }
    }
#endif
    if (!m_renderer) m_renderer = std::make_unique<NullRenderer>(o.size);
    if (!m_fonts) m_fonts = std::make_unique<NullFontRasterizer>();
    // The engine gets plain pointers here while the driver keeps ownership, so the destructor has
    // to uninstall them before its members are destroyed.
    ImageCodec::install(m_codec.get());
    FontRasterizer::install(m_fonts.get());
    d.setRenderer(m_renderer.get());
    // Read before the switch to virtual time, which would otherwise hide the earlier kind of
    // clock.
    m_wasVirtual = TimeSource::inst().isVirtual();
    TimeSource::inst().useVirtual(0);
    d.setVisibleSize(o.size);
    d.setFrameInterval(o.frameInterval);
}

EngineDriver::~EngineDriver() {
    Director& d = Director::inst();
    // Waiting tasks go first, then the director's state, then the textures, and the renderer is
    // detached last.
    MainThreadQueue::inst().clear();
    d.reset();
    d.setRenderer(m_renderer.get());  // so textures freed now tell the backend
    TextureCache::inst().removeAll();
    d.setRenderer(nullptr);
    // Only a wall clock is put back; a clock that was already virtual stays virtual at the time
    // this run reached.
    if (!m_wasVirtual) TimeSource::inst().useWall();
    FontRasterizer::install(nullptr);
    ImageCodec::install(nullptr);
}

Director& EngineDriver::director() { return Director::inst(); }

void EngineDriver::runScene(Scene* scene) {
    Director::inst().replaceScene(scene);
    Director::inst().runFrame();
}

void EngineDriver::step() {
    // The clock moves first, so the frame already sees the new time.
    TimeSource::inst().advanceSeconds(Director::inst().getFrameInterval());
    Director::inst().runFrame();
}

void EngineDriver::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void EngineDriver::advance(double seconds) {
    // At 60 frames a second, 0.02 s is 1.2 frames and runs 1, while 0.005 s is 0.3 and runs none.
    advanceFrames(static_cast<int>(std::lround(seconds / Director::inst().getFrameInterval())));
}

void EngineDriver::touchDown(const Vec2& p, int id) {
    Director::inst().queueInput(InputEvent::touch(InputEvent::Type::TouchBegan, id, p));
}
void EngineDriver::touchMove(const Vec2& p, int id) {
    Director::inst().queueInput(InputEvent::touch(InputEvent::Type::TouchMoved, id, p));
}
void EngineDriver::touchUp(const Vec2& p, int id) {
    Director::inst().queueInput(InputEvent::touch(InputEvent::Type::TouchEnded, id, p));
}
void EngineDriver::touchCancel(const Vec2& p, int id) {
    Director::inst().queueInput(InputEvent::touch(InputEvent::Type::TouchCancelled, id, p));
}

void EngineDriver::tap(const Vec2& p) {
    // Both events are queued before the single step, so no frame passes between down and up.
    touchDown(p);
    touchUp(p);
    step();
}

Node* EngineDriver::findNode(const std::string& path) const {
    return nodeAtPathInScene(Director::inst().getRunningScene(), path);
}

bool EngineDriver::tapNode(const std::string& path) {
    Node* n = findNode(path);
    if (!n) return false;
    const Size& s = n->getContentSize();
    // The centre is taken in the node's own coordinates and then converted, so the transforms of
    // the node and its parents count.
    tap(n->convertToWorldSpace({s.width / 2, s.height / 2}));
    return true;
}

void EngineDriver::keyDown(KeyCode k) { Director::inst().queueInput(InputEvent::keyEvent(true, k)); }
void EngineDriver::keyUp(KeyCode k) { Director::inst().queueInput(InputEvent::keyEvent(false, k)); }

void EngineDriver::key(KeyCode k) {
    keyDown(k);
    keyUp(k);
    step();
}

void EngineDriver::accelerometer(double x, double y, double z) {
    // The event carries the time in seconds: 1,500,000 microseconds become 1.5.
    Director::inst().queueInput(InputEvent::accelEvent({x, y, z, static_cast<double>(TimeSource::inst().nowMicros()) / 1e6}));
}

void EngineDriver::typeText(const std::string& utf8) { Director::inst().queueInput(InputEvent::textEvent(utf8)); }

Image* EngineDriver::capture() {
    Image* img = Image::create();
    // A renderer that cannot read its pixels back gives null here, which screenshot turns into
    // false.
    return m_renderer->readPixels(*img) ? img : nullptr;
}

bool EngineDriver::screenshot(const std::string& pngPath) {
    Image* img = capture();
    return img && img->savePng(pngPath);
}

}  // namespace qv
