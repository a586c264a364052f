/*
 * Draws one untextured quad over the layer's content size, in the colour and opacity the node
 * displays.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/DrawUtil.h"

namespace qv {

ColorLayer* ColorLayer::create(const Color4B& color) {
    auto* l = new ColorLayer;
    l->setColor(color.rgb());
    // The alpha becomes the node's opacity, which draw() reads back through getDisplayedOpacity();
    // the colour itself keeps only RGB.
    l->setOpacity(color.a);
    l->autorelease();
    return l;
}

ColorLayer* ColorLayer::create(const Color4B& color, const Size& size) {
    ColorLayer* l = create(color);
    l->setContentSize(size);
    return l;
}

void ColorLayer::draw(Renderer& r, const AffineTransform& world) {
    const Size& cs = getContentSize();
    drawRect(r, world, nullptr, Rect(), Rect(0, 0, cs.width, cs.height),
             Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace qv
