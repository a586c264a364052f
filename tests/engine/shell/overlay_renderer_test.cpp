/*
 * Wraps a logging renderer and reads the order of the calls that get through to it. Each call adds
 * one letter and the end of a frame adds a space, so the log reads as one word per frame.
 */
#include <gtest/gtest.h>

#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/shell/OverlayRenderer.h"

namespace {

// Logs the calls that reach it; its pixels are one white dot.
struct LogRenderer : qv::Renderer {
    std::string log;
    void beginFrame(const qv::Color4B&) override { log += "B"; }
    void endFrame() override { log += "E "; }
    // An alpha of 77 marks the overlay's quad, which is how the log tells it from the scene's own.
    void drawQuad(const qv::Texture*, const qv::Quad& q) override { log += q.color.a == 77 ? "o" : "q"; }
    void pushClip(const qv::Rect&) override {}
    void popClip() override {}
    qv::Size viewSize() const override { return {640, 960}; }
    bool readPixels(qv::Image& out) override {
        log += "R";
        std::vector<uint8_t> px{255, 255, 255, 255};
        out.assign(1, 1, px);
        return true;
    }
};

void frame(qv::Renderer& r) {
    r.beginFrame(qv::Color4B());
    r.drawQuad(nullptr, qv::Quad());
    r.endFrame();
}

}  // namespace

TEST(OverlayRenderer, DrawsTheOverlayLastAndCapturesBeforeTheFrameIsShown) {
    LogRenderer inner;
    qv::OverlayRenderer r(inner);
    // The test keeps its own reference because setOverlay() is given only a raw pointer.
    qv::RefPtr<qv::ColorLayer> overlay(qv::ColorLayer::create(qv::Color4B(0, 0, 0, 77), qv::Size(10, 10)));
    r.setOverlay(overlay.get());
    frame(r);
    r.requestCapture();
    frame(r);
    EXPECT_EQ(inner.log, "BqoE BqoRE ");
    EXPECT_TRUE(r.takeCapture());
    // Taking a capture uses it up, so a second take finds nothing.
    EXPECT_FALSE(r.takeCapture());
}

TEST(OverlayRenderer, OnDemandOnlyCapturedFramesAreDrawn) {
    LogRenderer inner;
    qv::OverlayRenderer r(inner);
    r.setDrawOnDemand(true);
    frame(r);
    frame(r);
    r.requestCapture();
    frame(r);
    frame(r);
    // Of four frames only the third is drawn. Its request is spent with it, so the fourth is
    // skipped again.
    EXPECT_EQ(inner.log, "BqRE ");
    EXPECT_TRUE(r.takeCapture());
}
