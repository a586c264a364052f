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

    // Pixel size of the image (what a backend uploads).
    int width() const { return m_image->width(); }
    int height() const { return m_image->height(); }
    // Pixels per point. Texture rectangles, sprite and cell sizes are in
    // points, so art drawn at twice its size ("@2x" files, density 2) keeps
    // the size its layout gives while staying sharp on large screens.
    float density() const { return m_density; }
    void setDensity(float d) { m_density = d > 0 ? d : 1.0f; }
    // Size in points: the pixel size divided by the density.
    Size size() const { return Size(static_cast<float>(width()) / m_density, static_cast<float>(height()) / m_density); }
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
    float m_density = 1.0f;
};

}  // namespace qv
