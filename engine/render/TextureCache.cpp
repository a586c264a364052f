/*
 * Looks a file name up in two maps, loaded textures and failed names, before going to the files. A
 * loaded texture is stored under the name asked for, even when its pixels came from the @2x
 * variant, and the map owns one reference to it. A failed name stays failed until an image is
 * added under that key or the cache is emptied.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/FileService.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace qv {

TextureCache& TextureCache::inst() {
    static TextureCache* cache = new TextureCache;  // never destroyed, like the director
    return *cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    if (file.empty()) return nullptr;
    if (Texture* t = getTextureForKey(file)) return t;
    if (m_failed.count(file)) return nullptr;
    // A double-density variant ("name@2x.png" beside "name.png") is preferred:
    // layouts name the image once, the art may ship it sharper.
    const std::string hi = doubleDensityName(file);
    if (!hi.empty() && !FileService::inst().fullPathForFile(hi).empty()) {
        // A variant that exists but does not decode falls through to the plain file.
        if (Image* img = Image::createWithFile(hi)) {
            Texture* t = addImage(img, file);
            // The overload took its density from the plain key, which gives 1.
            t->setDensity(2.0f);
            return t;
        }
    }
    Image* img = Image::createWithFile(file);
    if (!img) {
        m_failed[file] = true;
        return nullptr;
    }
    return addImage(img, file);
}

Texture* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    Texture* t = Texture::createWithImage(image);
    t->setDensity(densityForName(key));
    t->retain();
    // The new texture already retains the image here, so the image survives even if the old entry
    // was its last holder.
    removeTextureForKey(key);
    m_textures[key] = t;
    m_failed.erase(key);
    return t;
}

std::string TextureCache::doubleDensityName(const std::string& file) {
    if (densityForName(file) != 1.0f) return "";
    size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash at
    // 3, so there is no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

float TextureCache::densityForName(const std::string& file) {
    size_t slash = file.find_last_of('/');
    size_t base = slash == std::string::npos ? 0 : slash + 1;
    return file.find("@2x", base) != std::string::npos ? 2.0f : 1.0f;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) return;
    it->second->release();
    m_textures.erase(it);
}

void TextureCache::removeAll() {
    for (auto& [k, t] : m_textures) t->release();
    m_textures.clear();
    m_failed.clear();
}

}  // namespace qv
