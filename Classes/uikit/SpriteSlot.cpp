/*
 * Keeps a sprite's image names in order and resolves a name to a texture only when that image is
 * to be shown. The loader fills the list first, then shows image 0 and at last applies the
 * starting index, which is checked against the finished list.
 */
#include "uikit/SpriteSlot.h"

#include "uikit/NodeCreator.h"
#include "uikit/TextureManager.h"

SpriteSlot* SpriteSlot::create() {
    auto* slot = new SpriteSlot();
    slot->autorelease();
    return slot;
}

void SpriteSlot::addTexture(const std::string& name) { m_textures.push_back(name); }

void SpriteSlot::setTextureIDX(int index) {
    if (index < 0 || index >= static_cast<int>(m_textures.size())) return;
    // A zero rectangle asks for the whole image, so a part chosen for image 0 is lost once the
    // slot is switched by number.
    qv::Rect rect;
    qv::Texture* texture = TextureManager::inst().getTexture(m_textures[index], rect);
    setTexture(texture, rect);
}

qv::Node* SpriteSlotFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    const std::string& file = element->getAttrValue("file");
    qv::Rect rect = element->getAttrValue<qv::Rect>("texRect", qv::Rect());
    SpriteSlot* slot = SpriteSlot::create();
    slot->addTexture(file);
    for (int n = 1;; ++n) {
        const std::string attr = "file" + std::to_string(n);
        if (!element->isAttrExist(attr)) break;
        slot->addTexture(element->getAttrValue(attr));
    }
    qv::Texture* texture = TextureManager::inst().getTexture(file, rect);
    slot->setTexture(texture, rect);
    const int index = element->getAttrValue<int>("texIDX", 0);
    // Index 0 is left out on purpose: setTextureIDX(0) would replace the part picked by "texRect"
    // with the whole image.
    if (index > 0 && index < static_cast<int>(slot->getTextures().size())) slot->setTextureIDX(index);
    return slot;
}

int g_tempCreatorSpriteSlot = registerNodeCreator("SpriteSlot", SpriteSlotFromXml);
