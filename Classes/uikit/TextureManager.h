#pragma once
// Images by name: sub-images of texture atlases, or plain image files.
//
// initialize() reads the master list "sprites/texlist.xml"; each of its
// children names an atlas list ("path", localised first when "isCC" is
// true). An atlas list's root gives the atlas image ("tex") and a folder
// prefix for the entry names ("path"); each child is one sub-image ("path"
// relative to the prefix, backslashes read as slashes; "x", "y" its top-left
// corner and "w", "h" its size in atlas pixels), or, with "isSubFile" true,
// a nested list whose entries lie inside this atlas offset by (x, y).
// Nested lists nest at most kMaxNestedLists deep (a list that names itself
// stops there). Missing lists load nothing and say nothing.
//
// Filled once at start-up, then only read; atlas textures load lazily
// through the engine's texture cache. Frame thread only.

#include <map>
#include <string>
#include <vector>

#include "ael/AEValueTypes.h"
#include "engine/core/Geometry.h"
#include "system/base/BaseSystem.h"

namespace qv {
class Texture;
}

struct AtlasEntry {
    int x = 0, y = 0, w = 0, h = 0;  // pixels; (x, y) is the top-left corner
    int textureIndex = 0;            // into textureFiles; 0 is no atlas
};

class TextureManager : public AEL::BaseSystem<TextureManager> {
public:
    static constexpr int kMaxNestedLists = 8;

    std::vector<std::string> textureFiles;  // entry 0 is the empty name
    std::map<std::string, AtlasEntry> entries;

    // Forgets what was loaded before, then reads the master list.
    void initialize();
    // Reads one atlas list. texName is empty for a top-level list and the
    // parent atlas's image for a nested one; offset is added to every entry.
    void loadFromFile(const std::string& path, const std::string& texName, const AEL::Point2& offset);
    // The texture of `name` (null when none). rect, in texture pixels with
    // the origin top-left: the zero rectangle becomes the whole sub-image or
    // image; any other rectangle is taken relative to the sub-image and
    // becomes a rectangle of the returned texture (same size).
    qv::Texture* getTexture(const std::string& name, qv::Rect& rect);
    void terminate() {}

private:
    void loadList(const std::string& path, const std::string& texName, const AEL::Point2& offset, int depth);
};
