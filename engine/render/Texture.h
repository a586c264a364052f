#pragma once
// An image ready to draw. Keeps its pixels; each backend uploads them the
// first time it draws the texture and frees its copy when the texture goes
// (textures are identified by a process-unique id, never reused).

#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace qv {

class Texture : public Ref {
public:
    // Null image gives an empty texture (size 0 × 0).
    static Texture* createWithImage(Image* image);
    static Texture* createWithRGBA(int width, int height, const uint8_t* data);
    ~Texture() override;

    int width() const { return m_image->width(); }
    int height() const { return m_image->height(); }
    Size size() const { return Size(static_cast<float>(width()), static_cast<float>(height())); }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    const Image& image() const { return *m_image; }
    uint64_t id() const { return m_id; }
    // Bumped when the pixels change, so backends upload again.
    uint64_t version() const { return m_version; }
    void replaceImage(Image* image);

private:
    Texture();
    Image* m_image;
    uint64_t m_id;
    uint64_t m_version = 1;
};

}  // namespace qv
