#pragma once
// Draws the fixed design area into a drawable of any size through a
// Letterbox: world points of the scene become the drawable's points scaled
// and centred, the spare sides stay in the clear colour. Scenes see the
// design size as the view size.

#include "engine/core/Renderer.h"
#include "engine/shell/Letterbox.h"

namespace qv {

class LetterboxRenderer : public Renderer {
public:
    LetterboxRenderer(Renderer& inner, Size design);

    // Draws into another renderer from now on (the window's, rebuilt
    // after a resize).
    void setInner(Renderer& inner);
    // Recomputes the fit from the inner drawable's current size.
    void refresh();
    const Letterbox& letterbox() const { return m_box; }

    void beginFrame(const Color4B& clear) override;
    void endFrame() override { m_inner->endFrame(); }
    void drawQuad(const Texture* texture, const Quad& q) override;
    void pushClip(const Rect& world) override { m_inner->pushClip(map(world)); }
    void popClip() override { m_inner->popClip(); }
    Size viewSize() const override { return m_design; }
    bool readPixels(Image& out) override { return m_inner->readPixels(out); }
    void forgetTexture(const Texture* texture) override { m_inner->forgetTexture(texture); }

private:
    Vec2 map(Vec2 p) const { return Vec2(m_offset.x + p.x * m_scale, m_offset.y + p.y * m_scale); }
    Rect map(const Rect& r) const;

    Renderer* m_inner;
    Size m_design;
    Letterbox m_box;
    float m_scale = 1;
    Vec2 m_offset;  // of the design origin in the inner drawable's y-up points
};

}  // namespace qv
