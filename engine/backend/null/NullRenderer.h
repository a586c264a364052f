#pragma once
// A renderer that draws nothing and counts what it was asked to draw.

#include <vector>

#include "engine/core/Renderer.h"

namespace qv {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Size view = Size(640, 960)) : m_view(view) {}

    void beginFrame(const Color4B&) override { m_quads = 0; m_clipped = 0; }
    void endFrame() override { ++m_frames; }
    void drawQuad(const Texture*, const Quad& q) override;
    void pushClip(const Rect& world) override;
    void popClip() override;
    Size viewSize() const override { return m_view; }

    // Quads of the last frame, and how many of them fell wholly outside the
    // clip in effect.
    int quadCount() const { return m_quads; }
    int clippedCount() const { return m_clipped; }
    int frameCount() const { return m_frames; }
    size_t clipDepth() const { return m_clips.size(); }

private:
    Size m_view;
    std::vector<Rect> m_clips;
    int m_quads = 0, m_clipped = 0, m_frames = 0;
};

}  // namespace qv
