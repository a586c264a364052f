/*
 * Draws a stretchable image as nine child sprites. The setters for texture, grid, anchor and
 * content size all end in updateSubSprite, which recomputes every slice from the stored values,
 * while colour and opacity go straight to the slices. Sprite3XFromXml reads texture and grid from
 * an element, and MenuItemSprite3XFromXml builds three such nodes from one element for the states
 * of a button. The node holds one reference to its texture.
 */
#include "uikit/Sprite3X.h"

#include "engine/core/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/TextureManager.h"

Sprite3X* Sprite3X::create() {
    auto* node = new Sprite3X();
    node->init();
    node->autorelease();
    return node;
}

Sprite3X::~Sprite3X() {
    // Gives back the reference taken in setTexture.
    if (m_texture) m_texture->release();
}

bool Sprite3X::init() {
    for (qv::Sprite*& slice : m_slices) {
        slice = qv::Sprite::create();
        // updateSubSprite computes the lower-left corner of each slice, which is its position only
        // with anchor (0, 0).
        slice->setAnchorPoint(qv::Vec2(0, 0));
        addChild(slice);
    }
    setIgnoreAnchorForPosition(true);
    setTexture(nullptr);
    return true;
}

void Sprite3X::setAnchorPoint(const qv::Vec2& a) {
    Node::setAnchorPoint(a);
    updateSubSprite();
}

void Sprite3X::setContentSize(const qv::Size& s) {
    Node::setContentSize(s);
    updateSubSprite();
}

void Sprite3X::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    for (qv::Sprite* slice : m_slices)
        if (slice) slice->setOpacity(o);
}

void Sprite3X::setColor(const qv::Color3B& c) {
    Node::setColor(c);
    for (qv::Sprite* slice : m_slices)
        if (slice) slice->setColor(c);
}

void Sprite3X::setTexture(qv::Texture* texture) {
    // Retaining first matters when the same texture is set again: releasing its last reference
    // beforehand would destroy it.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
    updateSubSprite();
}

void Sprite3X::setTextureFile(const std::string& file) {
    qv::Texture* texture = qv::TextureCache::inst().addImage(file);
    const float w = texture ? texture->size().width : 0.0f;
    m_texPoint = qv::Vec2();
    m_lt = qv::Vec2(0, 0);
    m_cm = qv::Vec2(w, 0);
    m_rb = qv::Vec2(0, 0);
    setTexture(texture);
    setContentSize(qv::Size(w, 0));
}

void Sprite3X::setRect(const qv::Vec2& texPoint, float left, float centre, float right, float top, float middle,
                       float bottom) {
    m_texPoint = texPoint;
    m_lt = qv::Vec2(left, top);
    m_cm = qv::Vec2(centre, middle);
    m_rb = qv::Vec2(right, bottom);
    // Goes last, because setContentSize lays the slices out from the grid fields stored above.
    // Widths of 10, 20 and 10 give a content width of 40 and a centre scale of 1.
    setContentSize(qv::Size(left + centre + right, top + middle + bottom));
}

void Sprite3X::updateSubSprite() {
    // init fills the array in order, so once the last slot is set all nine slices exist.
    if (!m_slices[8]) return;  // during init
    const qv::Vec2 a = getAnchorPoint();
    const qv::Size s = getContentSize();
    const float L = m_lt.x, T = m_lt.y, CW = m_cm.x, MH = m_cm.y, R = m_rb.x, B = m_rb.y;
    // What the corners leave for the centre. With L = R = 10, CW = 20 and a width of 100, cw is
    // 80, the centre scale is 80 / 20 = 4 and, at anchor x 0, the columns start at 0, 10 and 90.
    const float cw = s.width - (L + R), mh = s.height - (T + B);
    const float ox = -a.x * s.width, oy = -a.y * s.height;
    // Per column: texture x, texture width, scale, node x; per row likewise.
    const float colTex[3] = {m_texPoint.x, m_texPoint.x + L, m_texPoint.x + L + CW};
    const float colW[3] = {L, CW, R};
    // A source width of 0 would divide by zero; the scale 1 has no visible effect, as that column
    // is hidden below.
    const float colScale[3] = {1, CW != 0 ? cw / CW : 1, 1};
    const float colX[3] = {ox, L + ox, L + cw + ox};
    const float rowTex[3] = {m_texPoint.y, m_texPoint.y + T, m_texPoint.y + T + MH};
    const float rowH[3] = {T, MH, B};
    const float rowScale[3] = {1, MH != 0 ? mh / MH : 1, 1};
    // Rows run from top to bottom while node y points up, so the top row gets the largest y. With
    // B = 5, mh = 30 and anchor y 0 the rows lie at 35, 5 and 0.
    const float rowY[3] = {B + mh + oy, B + oy, oy};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            qv::Sprite* slice = m_slices[row * 3 + col];
            // A zero rectangle would show the whole texture: hide empty slices.
            const bool empty = !m_texture || colW[col] <= 0 || rowH[row] <= 0;
            slice->setVisible(!empty);
            slice->setTexture(m_texture, qv::Rect(colTex[col], rowTex[row], colW[col], rowH[row]));
            slice->setScale(colScale[col], rowScale[row]);
            slice->setPosition(colX[col], rowY[row]);
        }
    }
}

qv::Node* Sprite3XFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    qv::Rect rect = element->getAttrValue<qv::Rect>("texRect", qv::Rect());
    qv::Texture* texture = TextureManager::inst().getTexture(element->getAttrValue("file"), rect);
    // Summed after getTexture, which is handed rect and may move its origin to the image's place
    // within a larger texture.
    const qv::Vec2 point = rect.origin + element->getAttrValue<qv::Vec2>("ptTex", qv::Vec2());
    const qv::Vec2 lt = element->getAttrValue<qv::Vec2>("lt", qv::Vec2());
    const qv::Vec2 cm = element->getAttrValue<qv::Vec2>("cm", qv::Vec2());
    const qv::Vec2 rb = element->getAttrValue<qv::Vec2>("rb", qv::Vec2());
    Sprite3X* node = Sprite3X::create();
    node->setTexture(texture);
    node->setRect(point, lt.x, cm.x, rb.x, lt.y, cm.y, rb.y);
    return node;
}

qv::Node* MenuItemSprite3XFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    // In the order normal, selected, disabled. Without "colDisabled" the third takes
    // "colSelected", and gray when that is absent too.
    const qv::Color3B tints[3] = {
        element->getAttrValue<qv::Color3B>("colNormal", qv::Color3B::white()),
        element->getAttrValue<qv::Color3B>("colSelected", qv::Color3B::gray()),
        element->getAttrValue<qv::Color3B>("colDisabled",
                                           element->getAttrValue<qv::Color3B>("colSelected", qv::Color3B::gray())),
    };
    qv::Node* images[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The loader is named explicitly because the element's own name would lead back to this
        // function.
        images[i] = NodeFromXml(element, "Sprite3X");
        if (!images[i]) continue;
        // NodeFromXml has applied the element's common attributes to the image, and they are
        // applied again to the finished menu item. Position and scale are reset here so that they
        // do not count twice.
        images[i]->setPosition(0, 0);
        images[i]->setScale(1.0f);
        images[i]->setColor(tints[i]);
    }
    return qv::MenuItemSprite::create(images[0], images[1], images[2]);
}

// These globals exist for their initialisers, which enter the two loaders in the registry before
// any layout is read.
int g_tempCreatorSprite3X = registerNodeCreator("Sprite3X", Sprite3XFromXml);
int g_tempCreatorMenuItemSprite3X = registerNodeCreator("MenuItemSprite3X", MenuItemSprite3XFromXml);
