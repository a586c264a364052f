// Loaders of "Sprite", "LayerColor" and "ClippingNode".
#include "engine/core/Director.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "uikit/NodeCreator.h"
#include "uikit/StockLoaders.h"
#include "uikit/TextureManager.h"

qv::Node* SpriteFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    qv::Rect rect = element->getAttrValue<qv::Rect>("texRect", qv::Rect());
    // getTexture rewrites rect in place, from a part of the named image to a part of the whole
    // texture, so the sprite must be made from the same variable afterwards. With an atlas entry
    // at (100, 50), a texRect of (10, 0, 20, 20) becomes (110, 50, 20, 20).
    qv::Texture* texture = TextureManager::inst().getTexture(element->getAttrValue("file"), rect);
    // An image that isn't found still gives a node, so the element keeps its place in the tree.
    if (!texture) return qv::Sprite::create();
    return qv::Sprite::createWithTexture(texture, rect);
}

qv::Node* LayerColorFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    return qv::ColorLayer::create(element->getAttrValue<qv::Color4B>("color", qv::Color4B(255, 255, 255, 255)));
}

qv::Node* ClippingRectangleNodeFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    return qv::ClippingNode::create(element->getAttrValue<qv::Rect>("clipRect", qv::Rect()));
}

int g_tempCreatorSprite = registerNodeCreator("Sprite", SpriteFromXml);
int g_tempCreatorLayerColor = registerNodeCreator("LayerColor", LayerColorFromXml);
int g_tempCreatorClippingNode = registerNodeCreator("ClippingNode", ClippingRectangleNodeFromXml);
