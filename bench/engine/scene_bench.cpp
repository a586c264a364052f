// Frame cost of a busy scene: 300 sprites and 30 labels, every one of them
// moved, rotated, scaled or faded by running actions.
//   SceneUpdateWithoutDrawing  input, tasks, callbacks, actions, pool (target < 0.2 ms)
//   FrameNullBackend           the same plus the scene walk into the null renderer
//   FrameOffscreen             the same drawn by SDL's software renderer at 640 × 960
// The fps counters are frames per second of wall time.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/EaseActions.h"
#include "engine/core/actions/FadeActions.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RotateActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace qv;

namespace {

// Paints a 32 by 32 disc centred on (16, 16), opaque inside and fully transparent outside. The
// test is strict, so pixel (31, 16), with dx 15 and 225 not below 225, stays clear. That leaves a
// transparent rim on all four sides.
Texture* pieceTexture() {
    std::vector<uint8_t> px(32 * 32 * 4);
    for (int i = 0; i < 32 * 32; ++i) {
        int x = i % 32, y = i / 32;
        int dx = x - 16, dy = y - 16;
        bool in = dx * dx + dy * dy < 15 * 15;
        // Both gradients stay within a byte: red falls from 200 to 107 down the rows, green rises
        // from 80 to 204 across the columns.
        px[i * 4 + 0] = static_cast<uint8_t>(200 - y * 3);
        px[i * 4 + 1] = static_cast<uint8_t>(80 + x * 4);
        px[i * 4 + 2] = 90;
        px[i * 4 + 3] = in ? 255 : 0;
    }
    return Texture::createWithRGBA(32, 32, px.data());
}

// The second move undoes the first, so repeating it forever never carries a node away from its
// start. For i = 47, d is 1.0 s, the first move is (-13, 30) and the eased return is (13, -30).
// The varying d, 0.5 to 1.1 s, keeps neighbours out of step.
IntervalAction* wander(int i) {
    float d = 0.5f + (i % 7) * 0.1f;
    return Sequence::create({MoveBy::create(d, {static_cast<float>(i % 40) - 20, 30}),
                             EaseInOut::create(MoveBy::create(d, {20 - static_cast<float>(i % 40), -30}), 2)});
}

Scene* busyScene() {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 60, 40, 255}));
    Texture* tex = pieceTexture();
    for (int i = 0; i < 300; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        // Twenty columns by fifteen rows: the last sprite, i = 299, starts at (590, 810), inside
        // the 640 by 960 design area.
        s->setPosition({static_cast<float>(20 + (i % 20) * 30), static_cast<float>(40 + (i / 20) * 55)});
        s->runAction(RepeatForever::create(Spawn::create({wander(i), RotateBy::create(1.2f, 90)})));
        if (i % 3 == 0)
            s->runAction(RepeatForever::create(
                Sequence::create({ScaleTo::create(0.4f, 1.3f), ScaleTo::create(0.4f, 1.0f)})));
        scene->addChild(s, i % 5);
    }
    for (int i = 0; i < 30; ++i) {
        LabelTTF* l = LabelTTF::create("윷 " + std::to_string(i), "fonts/NanumGothicBold.ttf", 22);
        l->enableOutline({0, 0, 0, 255}, 2);
        l->setPosition({static_cast<float>(60 + (i % 6) * 100), static_cast<float>(100 + (i / 6) * 170)});
        l->runAction(RepeatForever::create(Sequence::create({FadeTo::create(0.7f, 90), FadeIn::create(0.7f)})));
        l->runAction(RepeatForever::create(wander(i)));
        // Order 10 puts the labels above the sprites, whose orders run from 0 to 4.
        scene->addChild(l, 10);
    }
    return scene;
}

void runFrames(benchmark::State& state, bool offscreen, bool draw) {
    EngineDriver drv(DriverOptions{{640, 960}, offscreen});
    if (offscreen && !drv.isOffscreen()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    drv.runScene(busyScene());
    // These frames run before timing starts, so first-frame work stays out of the measurement.
    drv.advanceFrames(5);
    // The renderer is detached only after the warm-up, and attached again once the loop ends.
    if (!draw) drv.director().setRenderer(nullptr);
    for (auto _ : state) drv.step();
    drv.director().setRenderer(&drv.renderer());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Uses the same driver options as FrameNullBackend, so the difference between the two results is
// the cost of the draw walk.
void SceneUpdateWithoutDrawing(benchmark::State& state) { runFrames(state, false, false); }
void FrameNullBackend(benchmark::State& state) { runFrames(state, false, true); }
void FrameOffscreen(benchmark::State& state) { runFrames(state, true, true); }

}  // namespace

BENCHMARK(SceneUpdateWithoutDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameNullBackend)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOffscreen)->Unit(benchmark::kMicrosecond);
