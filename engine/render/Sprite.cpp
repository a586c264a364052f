/*
 * Shows a rectangle of a retained texture as one tinted quad. Creation with a texture and frame
 * changes go through setTexture(), which swaps the reference and then calls setTextureRect() to
 * set both the rectangle and the content size.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawUtil.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace qv {

Sprite* Sprite::create() {
    auto* s = new Sprite;
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::inst().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* s = create();
    s->setTexture(texture, rect);
    return s;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
}

void Sprite::setTexture(Texture* texture, const Rect& rect) {
    // Frames of one texture skip the reference counting and change only the rectangle.
    if (texture != m_texture) {
        if (texture) texture->retain();
        if (m_texture) m_texture->release();
        m_texture = texture;
    }
    // Without a texture there is no size to read, so the rectangle is taken as given, even when
    // zero.
    if (!rect.isZero() || !m_texture)
        setTextureRect(rect);
    else
        setTextureRect(Rect(0, 0, m_texture->size().width, m_texture->size().height));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& r, const AffineTransform& world) {
    if (!m_texture || m_texture->isEmpty()) return;
    Rect tr = m_rect;
    // A flip starts at the far edge with a negative size: x 10, width 32 becomes x 42, width -32.
    if (m_flipX) tr.origin.x += tr.size.width, tr.size.width = -tr.size.width;
    if (m_flipY) tr.origin.y += tr.size.height, tr.size.height = -tr.size.height;
    // The quad covers the content size, so setting another size after the rectangle stretches the
    // picture.
    const Size& cs = getContentSize();
    drawRect(r, world, m_texture, tr, Rect(0, 0, cs.width, cs.height),
             Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace qv
