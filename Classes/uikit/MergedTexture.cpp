/*
 * Loads an atlas texture with a table of named rectangles, hands out sprites cut from it, and can
 * compose a fresh atlas image from the source files. createWithFile runs initWithFile, which fills
 * m_rects from the description, lets the binary records override it and then loads the texture.
 * Sprite methods combine that table with m_texture. genImage writes the real source sizes back to
 * m_rects, so later lookups see them, but leaves m_texture alone.
 */
#include "uikit/MergedTexture.h"

#include <cstring>
#include <vector>

#include "ael/FileUtil.h"
#include "ael/MemData.h"
#include "engine/platform/FileService.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "uikit/MergeImage.h"
#include "uikit/NodeAttributes.h"

MergedTexture* MergedTexture::createWithFile(const std::string& path) {
    auto* t = new MergedTexture();
    if (!t->initWithFile(path)) {
        // Gives up the creation reference of an object that failed to load; on success autorelease
        // hands that reference over instead, so a caller keeping the atlas must retain it.
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

MergedTexture::~MergedTexture() {
    if (m_texture) m_texture->release();
}

// The description comes from the document at `path` itself.
bool MergedTexture::readDescription(const std::string& path) {
    AEL::AEXmlPtr root = AEL::FileUtil::LoadResXml(path);
    if (!root) return false;
    m_width = root->getAttrValue<int>("width", 0);
    m_height = root->getAttrValue<int>("height", 0);
    m_path = root->getAttrValue("path");
    for (const AEL::AEXmlPtr& child : root->getChildren()) {
        const std::string& file = child->getAttrValue("file");
        if (file.empty()) continue;
        const qv::Vec2 pos = child->getAttrValue<qv::Vec2>("pos", qv::Vec2());
        const qv::Size size = child->getAttrValue<qv::Size>("size", qv::Size());
        m_rects[file] = Recti{truncToInt(pos.x), truncToInt(pos.y), truncToInt(size.width), truncToInt(size.height),
                              child->getAttrValue<int>("outStroke", 0)};
    }
    // An absent "width" or "height" reads as 0 and is rejected here. The upper bound also limits
    // genImage's canvas to 8192 x 8192 x 4 bytes, 256 MiB.
    return m_width >= 1 && m_height >= 1 && m_width <= kMaxSide && m_height <= kMaxSide;
}

void MergedTexture::readRectFile(const std::string& datPath) {
    std::string bytes;
    if (!qv::FileService::inst().readFile(datPath, bytes) || bytes.empty()) return;
    AEL::MemData data(AEL::Bytes(bytes.begin(), bytes.end()));
    int32_t count = 0;
    data.read(&count, sizeof count);
    for (int32_t i = 0; i < count; ++i) {
        std::string name;
        if (!data.readString(name)) return;
        // Five 32-bit integers take 20 bytes; a truncated record ends the reading, and the entries
        // before it stay.
        if (data.length() - data.getPosition() < 20) return;
        int32_t v[5] = {};
        data.read(v, sizeof v);
        m_rects[name] = Recti{v[0], v[1], v[2], v[3], v[4]};
    }
}

bool MergedTexture::initWithFile(const std::string& path) {
    // The length test keeps path.size() - 4 from wrapping round below zero.
    if (!readDescription(path) || path.size() < 4) return false;
    const std::string base = path.substr(0, path.size() - 4);
    readRectFile(base + "dat");
    qv::Texture* texture = qv::TextureCache::inst().addImage(base + "png");
    if (!texture) return false;
    // Retained before the old one is released: on a repeated call the cache may return the same
    // texture, which releasing first could destroy.
    texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
    return true;
}

qv::Image* MergedTexture::genImage() {
    std::vector<uint32_t> canvas(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0u);
    // Entries are drawn in name order and overwrite what is there, so where two overlap the later
    // name wins. r is a reference so that the new sizes reach m_rects.
    for (auto& [name, r] : m_rects) {
        qv::Image* src = qv::Image::createWithFile(m_path + name);
        if (!src || !src->hasPixels()) continue;
        r.w = src->width();
        r.h = src->height();
        std::vector<uint32_t> pixels(static_cast<size_t>(r.w) * static_cast<size_t>(r.h));
        std::memcpy(pixels.data(), src->pixels().data(), pixels.size() * 4);
        mergeImage(pixels.data(), canvas.data(), 0, 0, r.w, r.h, r.x, r.y, m_width, m_height, r.outline);
    }
    return qv::Image::createWithRGBA(m_width, m_height, reinterpret_cast<const uint8_t*>(canvas.data()));
}

MergedTexture::Recti MergedTexture::getRecti(const std::string& name) const {
    auto it = m_rects.find(name);
    return it == m_rects.end() ? Recti{} : it->second;
}

qv::Rect MergedTexture::getRect(const std::string& name) const {
    const Recti r = getRecti(name);
    return qv::Rect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                    static_cast<float>(r.h));
}

// The result is not clipped to the entry: an entry at (100, 40) with sub (5, 6, 20, 10) gives
// (105, 46, 20, 10).
qv::Rect MergedTexture::subRect(const std::string& name, const qv::Rect& sub) const {
    const qv::Rect r = getRect(name);
    return qv::Rect(r.origin.x + sub.origin.x, r.origin.y + sub.origin.y, sub.size.width, sub.size.height);
}

qv::Sprite* MergedTexture::createSprite(const std::string& name) const {
    return qv::Sprite::createWithTexture(m_texture, getRect(name));
}

qv::Sprite* MergedTexture::createSprite(const std::string& name, const qv::Rect& sub) const {
    return qv::Sprite::createWithTexture(m_texture, subRect(name, sub));
}

void MergedTexture::setSprite(qv::Sprite* sprite, const std::string& name) const {
    if (!sprite) return;
    sprite->setTexture(m_texture, getRect(name));
}

void MergedTexture::setSprite(qv::Sprite* sprite, const std::string& name, const qv::Rect& sub) const {
    if (!sprite) return;
    sprite->setTexture(m_texture, subRect(name, sub));
}
