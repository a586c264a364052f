/*
 * Swaps the image behind a texture while its id stays fixed, so a raised version is what tells a
 * backend to upload again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

namespace qv {

namespace {
uint64_t g_nextTextureId = 1;
}

Texture::Texture() : m_image(new Image), m_id(g_nextTextureId++) {}

Texture::~Texture() {
    if (Renderer* r = Director::inst().getRenderer()) r->forgetTexture(this);
    m_image->release();
}

Texture* Texture::createWithImage(Image* image) {
    auto* t = new Texture;
    // Null leaves the constructor's empty image in place; otherwise the version is already 2 on
    // return.
    t->replaceImage(image);
    t->autorelease();
    return t;
}

Texture* Texture::createWithRGBA(int width, int height, const uint8_t* data) {
    return createWithImage(Image::createWithRGBA(width, height, data));
}

void Texture::replaceImage(Image* image) {
    if (!image || image == m_image) return;
    image->retain();
    m_image->release();
    m_image = image;
    ++m_version;
}

}  // namespace qv
