/*
 * Shows one frame of a strip by moving the texture rectangle of a single child sprite.
 * SeqImageFromXml reads the attributes, resolves the texture and calls setup, which swaps the
 * sprite and resets the playing state. setFrame then shifts the rectangle and remembers the index.
 */
#include "uikit/SeqImage.h"

#include "engine/render/Sprite.h"
#include "uikit/NodeCreator.h"
#include "uikit/TextureManager.h"

SeqImage* SeqImage::create() {
    auto* node = new SeqImage();
    node->init();
    node->autorelease();
    return node;
}

bool SeqImage::init() {
    m_sprite = nullptr;
    return true;
}

void SeqImage::setAnchorPoint(const qv::Vec2& a) {
    Node::setAnchorPoint(a);
    // The child sprite draws the image, so it has to follow the node's anchor; setup does not copy
    // an anchor set earlier.
    if (m_sprite) m_sprite->setAnchorPoint(a);
}

void SeqImage::setup(qv::Sprite* sprite, const qv::Rect& frameRect, int frameCount, int frameGap, int loopCount) {
    if (m_sprite) removeChild(m_sprite);
    m_sprite = sprite;
    m_frameRect = frameRect;
    m_frameCount = frameCount;
    m_frameGap = frameGap;
    m_loopCount = loopCount;
    // No frame has index -1, so the setFrame(0) below passes its equality test and the new sprite
    // gets its rectangle.
    m_current = -1;
    m_elapsed = 0;
    if (m_sprite) addChild(m_sprite);
    setFrame(0);
}

void SeqImage::setFrame(int index) {
    if (index == m_current || !m_sprite) return;
    qv::Rect r = m_frameRect;
    // With frame 0 at x = 10 and a width of 32, index 3 starts at 10 + 3 * 32 = 106. The index is
    // not checked against m_frameCount.
    r.origin.x += static_cast<float>(index) * r.size.width;
    m_sprite->setTextureRect(r);
    m_current = index;
}

// Nothing advances the elapsed counter yet; while it is 0 the step would
// only force frame 0 back over a frame chosen with setFrame, so it waits.
void SeqImage::draw(qv::Renderer&, const qv::AffineTransform&) {
    if (m_elapsed == 0) return;
    if (!m_sprite || m_frameCount == 0 || m_frameGap == 0) return;
    if (m_loopCount != 0 && m_loopIndex == m_loopCount) return;
    const int t = -m_elapsed / m_frameGap;
    const int loop = t / m_frameCount;
    int frame = t - loop * m_frameCount;
    if (loop == m_loopCount) frame = 0;
    m_loopIndex = loop;
    if (frame != m_current) setFrame(frame);
}

qv::Node* SeqImageFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    SeqImage* image = SeqImage::create();
    qv::Rect whole;
    qv::Texture* texture = TextureManager::inst().getTexture(element->getAttrValue("tex"), whole);
    qv::Sprite* sprite = qv::Sprite::createWithTexture(texture, whole);
    const qv::Rect r = element->getAttrValue<qv::Rect>("texRect", qv::Rect());
    // "texRect" is relative to the texture's own region: a region at (100, 50) and a "texRect"
    // origin of (4, 0) give frame 0 at (104, 50).
    const qv::Rect frame(r.origin.x + whole.origin.x, r.origin.y + whole.origin.y, r.size.width, r.size.height);
    image->setup(sprite, frame, element->getAttrValue<int>("frameCount", 1), element->getAttrValue<int>("frameGap", 1000),
                 element->getAttrValue<int>("loopCount", 0));
    return image;
}

int g_tempCreatorSeqImage = registerNodeCreator("SeqImage", SeqImageFromXml);
