/*
 * Flattens the atlas lists into one map from image name to rectangle and atlas index, then answers
 * lookups from it. initialize() has to run before atlas names can be found; until then a name is
 * tried as a plain image file. The lists are read through recursion, with offsets added on the way
 * down.
 */
#include "uikit/TextureManager.h"

#include <algorithm>

#include "ael/FileUtil.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

void TextureManager::initialize() {
    textureFiles.clear();
    entries.clear();
    // Takes up index 0, which getTexture reads as "no atlas", so the first real atlas gets index
    // 1.
    textureFiles.emplace_back();
    AEL::AEXmlPtr root = AEL::FileUtil::LoadResXml("sprites/texlist.xml");
    if (!root) return;
    for (const AEL::AEXmlPtr& child : root->getChildren()) {
        std::string path = child->getAttrValue("path");
        if (child->getAttrValue<bool>("isCC", false)) path = AEL::convertLocalizedPath(path);
        loadFromFile(path, std::string(), AEL::Point2{});
    }
}

void TextureManager::loadFromFile(const std::string& path, const std::string& texName, const AEL::Point2& offset) {
    loadList(path, texName, offset, 0);
}

void TextureManager::loadList(const std::string& path, const std::string& texName, const AEL::Point2& offset,
                              int depth) {
    AEL::AEXmlPtr root = AEL::FileUtil::LoadResXml(path);
    if (!root) return;
    const std::string texture = texName.empty() ? root->getAttrValue("tex") : texName;
    std::string prefix = root->getAttrValue("path");
    if (!prefix.empty()) prefix += "/";
    for (const AEL::AEXmlPtr& child : root->getChildren()) {
        std::string name = prefix + child->getAttrValue("path");
        std::replace(name.begin(), name.end(), '\\', '/');
        const int x = child->getAttrValue<int>("x", 0), y = child->getAttrValue<int>("y", 0);
        if (child->getAttrValue<bool>("isSubFile", false)) {
            // The top list has depth 0, so lists at depths 1 to 7 are read and one at depth 8 is
            // skipped. Offsets add up: an entry at (5, 6) in a list placed at (100, 40) lands at
            // (105, 46).
            if (depth + 1 < kMaxNestedLists)
                loadList(name, texture, AEL::Point2{offset.x + x, offset.y + y}, depth + 1);
            continue;
        }
        // The index is the one the atlas image will get when the top-level list is finished, as
        // nested lists add no file of their own. A name met again replaces the earlier entry.
        entries[name] = AtlasEntry{x + offset.x, y + offset.y, child->getAttrValue<int>("w", 0),
                                   child->getAttrValue<int>("h", 0), static_cast<int>(textureFiles.size())};
    }
    // Must stay after the loop: pushing earlier would leave the entries pointing one past their
    // atlas.
    if (texName.empty()) textureFiles.push_back(texture);
}

qv::Texture* TextureManager::getTexture(const std::string& name, qv::Rect& rect) {
    qv::Texture* texture = nullptr;
    qv::Vec2 origin;
    qv::Size extent;
    auto it = entries.find(name);
    if (it != entries.end() && it->second.textureIndex != 0 &&
        it->second.textureIndex < static_cast<int>(textureFiles.size())) {
        const AtlasEntry& e = it->second;
        texture = qv::TextureCache::inst().addImage(textureFiles[e.textureIndex]);
        origin = qv::Vec2(static_cast<float>(e.x), static_cast<float>(e.y));
        if (texture) extent = qv::Size(static_cast<float>(e.w), static_cast<float>(e.h));
    } else if (!name.empty()) {
        texture = qv::TextureCache::inst().addImage(name);
        if (texture) extent = texture->size();
    }
    // Without a texture the extent is still zero, so the result has no area.
    if (rect.isZero()) {
        rect = qv::Rect(origin.x, origin.y, extent.width, extent.height);
    } else {
        rect.origin += origin;
    }
    return texture;
}
