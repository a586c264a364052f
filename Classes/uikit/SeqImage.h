#pragma once
// An image showing one frame of a horizontal strip of equally wide frames:
// frame i is frame 0's rectangle moved right by i widths.
//
// The drawing step derives the frame from an elapsed counter that nothing
// advances yet (the unit of the frame gap is not settled), so the image
// stays on the frame last set with setFrame; no screen relies on an advance.

#include "ael/AEXml.h"
#include "engine/core/Node.h"

namespace qv {
class Sprite;
}

class SeqImage : public qv::Node {
public:
    static SeqImage* create();

    void setAnchorPoint(const qv::Vec2& a) override;
    void draw(qv::Renderer& r, const qv::AffineTransform& world) override;
    virtual bool init();

    // Replaces the sprite (removing the previous one), stores the strip and
    // shows frame 0.
    void setup(qv::Sprite* sprite, const qv::Rect& frameRect, int frameCount, int frameGap, int loopCount);
    void setFrame(int index);

    qv::Sprite* getSprite() const { return m_sprite; }
    int getCurrentFrame() const { return m_current; }

protected:
    SeqImage() = default;

private:
    qv::Sprite* m_sprite = nullptr;
    qv::Rect m_frameRect;
    int m_frameCount = 0, m_frameGap = 0, m_loopCount = 0;
    int m_current = -1;
    int m_loopIndex = 0, m_elapsed = 0;
};

// "tex" (the strip's texture name), "texRect" (frame 0 within it),
// "frameCount" (absent: 1), "frameGap" (absent: 1000), "loopCount" (0).
qv::Node* SeqImageFromXml(AEL::AEXml* element);
