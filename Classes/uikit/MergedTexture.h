#pragma once
// An atlas with its own description and rectangle files, and the routine
// that composes its image from separate source images.
//
// The description is read from the file handed to createWithFile (an XML
// document): root "width" and "height" (the atlas size, each 1 to kMaxSide)
// and "path" (folder prefix of the sources); each child one sub-image:
// "file" (its name; children without one are skipped), "pos" (top-left
// corner), "size" and "outStroke" (pixels of edge extension). Beside it
// live, named by dropping the path's last four characters and appending
// "dat" and "png" (so name the description with a four-letter extension:
// "sprites/merged.desc" goes with "sprites/merged.dat" and
// "sprites/merged.png"): the binary rectangle file (optional; its records
// replace or add rectangles) and the atlas image (required).

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace qv {
class Image;
class Sprite;
class Texture;
}

class MergedTexture : public qv::Ref {
public:
    // The largest atlas side accepted from a description, in pixels.
    static constexpr int kMaxSide = 8192;

    struct Recti {
        int x = 0, y = 0, w = 0, h = 0, outline = 0;
        bool operator==(const Recti&) const = default;
    };

    // Autoreleased, or null when the description is unusable or the atlas
    // image does not load.
    static MergedTexture* createWithFile(const std::string& path);
    ~MergedTexture() override;

    bool initWithFile(const std::string& path);
    // A new image (autoreleased) of width x height composed from the
    // sources path + name, each drawn with its edges extended; sources that
    // do not load are skipped. Updates each drawn entry's w and h.
    qv::Image* genImage();

    Recti getRecti(const std::string& name) const;  // all zero when unknown
    qv::Rect getRect(const std::string& name) const;
    // A sprite of the entry's rectangle; with `sub`, the rectangle at the
    // entry's origin + sub's origin, of sub's size.
    qv::Sprite* createSprite(const std::string& name) const;
    qv::Sprite* createSprite(const std::string& name, const qv::Rect& sub) const;
    void setSprite(qv::Sprite* sprite, const std::string& name) const;
    void setSprite(qv::Sprite* sprite, const std::string& name, const qv::Rect& sub) const;

    qv::Texture* getTexture() const { return m_texture; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::string& getPath() const { return m_path; }
    const std::map<std::string, Recti>& getRects() const { return m_rects; }

private:
    bool readDescription(const std::string& path);
    void readRectFile(const std::string& datPath);
    qv::Rect subRect(const std::string& name, const qv::Rect& sub) const;

    qv::Texture* m_texture = nullptr;
    std::string m_path;
    int m_width = 0, m_height = 0;
    std::map<std::string, Recti> m_rects;
};
