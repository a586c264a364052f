#pragma once
// A textured rectangle: shows a rectangle of a texture (texture pixels,
// origin top-left; the zero rectangle means the whole texture), tinted by
// its colour, with its opacity. The content size is the rectangle's size.
// Anchor (0.5, 0.5). A sprite without a texture draws nothing.

#include <string>

#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"

namespace qv {

class Texture;

class Sprite : public Node {
public:
    static Sprite* create();
    // Through the texture cache; a missing file gives a sprite without
    // texture (the cache logs it).
    static Sprite* create(const std::string& file, const Rect& rect = Rect());
    static Sprite* createWithTexture(Texture* texture, const Rect& rect = Rect());
    Sprite();
    ~Sprite() override;

    Texture* getTexture() const { return m_texture; }
    // Shows the whole texture unless a rectangle is given.
    void setTexture(Texture* texture, const Rect& rect = Rect());
    const Rect& getTextureRect() const { return m_rect; }
    // Also sets the content size to the rectangle's size.
    void setTextureRect(const Rect& rect);
    void setSpriteFrame(const SpriteFrame& frame) { setTexture(frame.texture.get(), frame.rect); }
    void setFlippedX(bool f) { m_flipX = f; }
    void setFlippedY(bool f) { m_flipY = f; }

    void draw(Renderer& r, const AffineTransform& world) override;

private:
    Texture* m_texture = nullptr;
    Rect m_rect;
    bool m_flipX = false, m_flipY = false;
};

}  // namespace qv
