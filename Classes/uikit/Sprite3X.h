#pragma once
// A stretchable image cut into a 3 x 3 grid: the corners keep their size,
// the edges stretch in one direction and the centre in both, so one small
// image frames panels and buttons of any size.
//
// The grid's top-left corner lies at the texture point (texture pixels, y
// down); the slice sizes are (left width, top height), (centre width,
// middle height) and (right width, bottom height). The node places itself
// by its origin (it ignores its anchor) and shifts the slices by minus
// anchor x content size instead, so the grid fills the box from
// (-ax*W, -ay*H) to ((1-ax)*W, (1-ay)*H) around its position. A box smaller
// than the corners mirrors the centre; nothing clamps it.

#include <string>

#include "ael/AEXml.h"
#include "engine/core/Node.h"

namespace qv {
class Sprite;
class Texture;
}

class Sprite3X : public qv::Node {
public:
    static Sprite3X* create();
    ~Sprite3X() override;

    void setAnchorPoint(const qv::Vec2& a) override;
    void setContentSize(const qv::Size& s) override;
    void setOpacity(uint8_t o) override;
    void setColor(const qv::Color3B& c) override;
    virtual bool init();

    virtual qv::Texture* getTexture() const { return m_texture; }
    // Retains the new texture, releases the old one, lays the slices out.
    virtual void setTexture(qv::Texture* texture);
    // The whole image `file` as the centre column: every slice size but the
    // centre width becomes 0; content size (texture width, 0).
    void setTextureFile(const std::string& file);

    // Stores the grid and sets the content size to its natural size.
    void setRect(const qv::Vec2& texPoint, float left, float centre, float right, float top, float middle,
                 float bottom);
    void updateSubSprite();

    // Slices in the order top-left, top-centre, top-right, middle-left …
    // bottom-right.
    qv::Sprite* getSlice(int index) const { return m_slices[index]; }
    const qv::Vec2& getTexturePoint() const { return m_texPoint; }

protected:
    Sprite3X() = default;

private:
    qv::Sprite* m_slices[9] = {};
    qv::Texture* m_texture = nullptr;
    qv::Vec2 m_texPoint;
    qv::Vec2 m_lt, m_cm, m_rb;  // (left, top), (centre, middle), (right, bottom)
};

qv::Node* Sprite3XFromXml(AEL::AEXml* element);
qv::Node* MenuItemSprite3XFromXml(AEL::AEXml* element);
