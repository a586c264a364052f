// Loaders of "Menu", "MenuItem" and "MenuItemSprite".
#include "engine/core/Menu.h"
#include "engine/core/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/StockLoaders.h"
#include "uikit/TextureManager.h"

namespace {

// The texture found for a name and its area; callers test texture for null to detect a failed
// lookup.
struct Image {
    qv::Texture* texture = nullptr;
    qv::Rect rect;
};

Image lookUp(const std::string& name) {
    Image image;
    image.texture = TextureManager::inst().getTexture(name, image.rect);
    return image;
}

qv::Sprite* spriteOf(const Image& image, const qv::Color3B* tint) {
    qv::Sprite* sprite = qv::Sprite::createWithTexture(image.texture, image.rect);
    if (tint) sprite->setColor(*tint);
    return sprite;
}

// Fills missing states from the one before: "fileS" falls back to "file", "fileD" to the selected
// name, and a name whose lookup fails takes the previous state's image. With "file" alone, all
// three sprites show one image, tinted cN, cS and cD.
qv::MenuItem* itemFromImages(AEL::AEXml* e, const Image& normal, const qv::Color3B& cN, const qv::Color3B& cS,
                             const qv::Color3B& cD) {
    const std::string fileS = e->isAttrExist("fileS") ? e->getAttrValue("fileS") : e->getAttrValue("file");
    const std::string fileD = e->isAttrExist("fileD") ? e->getAttrValue("fileD") : fileS;
    Image selected = lookUp(fileS);
    if (!selected.texture) selected = normal;
    Image disabled = lookUp(fileD);
    if (!disabled.texture) disabled = selected;
    // The selected and disabled states are tinted only if they share the normal texture, so
    // artwork from a separate texture keeps its colours. The comparison ignores the rectangle, so
    // another area of the same texture is tinted too.
    return qv::MenuItemSprite::create(spriteOf(normal, &cN),
                                      spriteOf(selected, selected.texture == normal.texture ? &cS : nullptr),
                                      spriteOf(disabled, disabled.texture == normal.texture ? &cD : nullptr),
                                      [](qv::MenuItem*) {});
}

// A node of the loader named by the child's "_type", with the child applied.
qv::Node* imageNode(AEL::AEXml* child) {
    if (!child) return nullptr;
    qv::Node* node = createNodeFromName(child->getAttrValue("_type"), child);
    loadFromXml_Node(node, child);
    return node;
}

qv::Node* tinted(qv::Node* node, const qv::Color3B& tint) {
    NodeUtil::CascadeFuncSet<qv::Color3B>(node, &qv::Node::setColor, tint);
    return node;
}

// Each state calls imageNode anew, even when it borrows another state's element, so that a tint is
// applied to that state's own node. With "btNodeN" alone, it is loaded three times: plain, tinted
// cS and tinted cD.
qv::MenuItem* itemFromNodes(AEL::AEXml* e, const qv::Color3B& cS, const qv::Color3B& cD) {
    AEL::AEXml* n = e->getChild("btNodeN").get();
    AEL::AEXml* s = e->getChild("btNodeS").get();
    AEL::AEXml* d = e->getChild("btNodeD").get();
    qv::Node* normal = imageNode(n);
    qv::Node* selected = s ? imageNode(s) : (n ? tinted(imageNode(n), cS) : nullptr);
    // A borrowed "btNodeS" stays untinted here; cD applies only when the normal node stands in.
    qv::Node* disabled = d ? imageNode(d) : s ? imageNode(s) : (n ? tinted(imageNode(n), cD) : nullptr);
    return qv::MenuItemSprite::create(normal, selected, disabled);
}

}  // namespace

qv::Node* MenuFromXml(AEL::AEXml*) {
    qv::Menu* menu = qv::Menu::create();
    menu->setPosition(0, 0);
    return menu;
}

// The lookup of "file" decides the path: if it succeeds the states are sprites, otherwise they are
// nodes built from child elements and cN goes unused. "colorD" defaults to the selected colour, so
// setting "colorS" alone changes both.
qv::Node* MenuItemSpriteFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    const Image normal = lookUp(element->getAttrValue("file"));
    const qv::Color3B cN = element->getAttrValue<qv::Color3B>("color", qv::Color3B::white());
    const qv::Color3B cS = element->getAttrValue<qv::Color3B>("colorS", qv::Color3B::gray());
    const qv::Color3B cD = element->getAttrValue<qv::Color3B>("colorD", cS);
    if (normal.texture) return itemFromImages(element, normal, cN, cS, cD);
    return itemFromNodes(element, cS, cD);
}

static qv::Node* MenuItemFromXml(AEL::AEXml*) { return qv::MenuItem::create(); }

int g_tempCreatorMenu = registerNodeCreator("Menu", MenuFromXml);
int g_tempCreatorMenuItem = registerNodeCreator("MenuItem", MenuItemFromXml);
int g_tempCreatorMenuItemSprite = registerNodeCreator("MenuItemSprite", MenuItemSpriteFromXml);
