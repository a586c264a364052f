/*
 * Checks how a 640 by 960 design is fitted into windows of other shapes, first as plain arithmetic
 * and then through a renderer that applies it to quads and clips. The scale is the smaller of the
 * width and height ratios, and the space left over is split evenly into bars. Window pixels count
 * down from the top while design points count up from the bottom, so mapping back flips y.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/NullRenderer.h"
#include "engine/shell/Letterbox.h"
#include "engine/shell/LetterboxRenderer.h"

using qv::Letterbox;
using qv::Rect;
using qv::Size;
using qv::Vec2;

TEST(Letterbox, FitsTheDesignCentredAndMapsWindowPixelsBackToDesignPoints) {
    const Size design(640, 960);
    // For 600 by 720 the ratios are 0.9375 and 0.75, so the scale is 0.75, the width 480 and each
    // bar 60. Pixel (300, 510) gives x = 240 / 0.75 = 320 and y = 960 - 510 / 0.75 = 280.
    struct Case {
        Size window;
        float scale;
        Rect viewport;
        Vec2 pixel, point;  // a window pixel and the design point it maps to
    } cases[] = {
        {{640, 960}, 1, {0, 0, 640, 960}, {320, 0}, {320, 960}},
        {{320, 480}, 0.5f, {0, 0, 320, 480}, {160, 480}, {320, 0}},
        {{1000, 960}, 1, {180, 0, 640, 960}, {180, 960}, {0, 0}},  // bars left and right
        {{600, 720}, 0.75f, {60, 0, 480, 720}, {300, 510}, {320, 280}},
        {{640, 1200}, 1, {0, 120, 640, 960}, {0, 120}, {0, 960}},  // bars above and below
    };
    for (const auto& c : cases) {
        Letterbox lb(design, c.window);
        EXPECT_FLOAT_EQ(lb.scale(), c.scale);
        EXPECT_EQ(lb.viewport(), c.viewport);
        Vec2 p = lb.toDesign(c.pixel);
        EXPECT_NEAR(p.x, c.point.x, 0.01f) << c.window.width << "x" << c.window.height;
        EXPECT_NEAR(p.y, c.point.y, 0.01f) << c.window.width << "x" << c.window.height;
    }
    Letterbox lb(design, Size(1000, 960));
    // The left bar is 180 wide, so pixel 100 maps to x = -80, outside the design.
    EXPECT_FALSE(lb.inside(lb.toDesign(Vec2(100, 400))));  // on a bar
    EXPECT_TRUE(lb.inside(lb.toDesign(Vec2(500, 400))));
    // An empty window gives scale 1 rather than 0, so the scale can still be divided by.
    Letterbox minimised(design, Size(0, 0));
    EXPECT_FLOAT_EQ(minimised.scale(), 1);
}

namespace {
struct LastQuad : qv::NullRenderer {
    using qv::NullRenderer::NullRenderer;
    void drawQuad(const qv::Texture* t, const qv::Quad& q) override { last = q; }
    void pushClip(const Rect& r) override { clip = r; }
    qv::Quad last;
    Rect clip;
};
}  // namespace

TEST(LetterboxRenderer, DrawsTheDesignScaledIntoTheMiddleOfTheDrawable) {
    LastQuad inner(Size(600, 720));
    qv::LetterboxRenderer r(inner, Size(640, 960));
    EXPECT_EQ(r.viewSize(), Size(640, 960));
    r.beginFrame(qv::Color4B());
    qv::Quad q;
    q.corners[0] = Vec2(0, 0);
    q.corners[2] = Vec2(640, 960);
    r.drawQuad(nullptr, q);
    // The far corner is 640 * 0.75 + 60 = 540 and 960 * 0.75 = 720. The clip below shrinks and
    // shifts the same way.
    EXPECT_EQ(inner.last.corners[0], Vec2(60, 0));
    EXPECT_EQ(inner.last.corners[2], Vec2(540, 720));
    r.pushClip(Rect(0, 0, 320, 480));
    EXPECT_EQ(inner.clip, Rect(60, 0, 240, 360));
}
