#pragma once
// Textures loaded from image files, cached by the file name as given.
// The cache retains what it holds until removed or purged.

#include <map>
#include <string>

namespace qv {

class Image;
class Texture;

class TextureCache {
public:
    static TextureCache& inst();

    // Loads on first use. Null (logged once per name) when the file is
    // missing or does not decode. When "a/b@2x.png" exists for "a/b.png",
    // that file is loaded instead, with density 2, under the name asked for.
    Texture* addImage(const std::string& file);
    // Caches a texture made from an image under `key` (replacing any). A key
    // whose file name contains "@2x" gives a texture of density 2.
    Texture* addImage(Image* image, const std::string& key);
    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAll();
    size_t size() const { return m_textures.size(); }
    // Density implied by a file name: 2 when its last component has "@2x".
    static float densityForName(const std::string& file);
    // "a/b.png" -> "a/b@2x.png"; empty for a name that already has "@2x" or
    // no extension.
    static std::string doubleDensityName(const std::string& file);

private:
    std::map<std::string, Texture*> m_textures;
    std::map<std::string, bool> m_failed;
};

}  // namespace qv
