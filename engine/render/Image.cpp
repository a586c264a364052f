/*
 * Creates, fills and saves RGBA images, and holds the pointer to the installed codec. Loading
 * resolves the name through FileService, reads the bytes and lets the codec fill a new image;
 * saving runs the other way and writes the encoded bytes to a file.
 */
#include "engine/render/Image.h"

#include <fstream>

#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/render/ImageCodec.h"

namespace qv {

namespace {
ImageCodec* g_codec = nullptr;
}

ImageCodec* ImageCodec::installed() { return g_codec; }
void ImageCodec::install(ImageCodec* codec) { g_codec = codec; }

Image* Image::create() {
    auto* i = new Image;
    i->autorelease();
    return i;
}

Image* Image::createWithRGBA(int width, int height, const uint8_t* data) {
    // A negative side would become a huge size_t below, so the image becomes 0 × 0 instead.
    if (width < 0 || height < 0) width = height = 0;
    // Widening the first factor makes the whole product size_t; 2 × 3 pixels need 24 bytes.
    size_t n = static_cast<size_t>(width) * height * 4;
    std::vector<uint8_t> px(n, 0);
    if (data && n) std::copy(data, data + n, px.begin());
    Image* img = create();
    img->assign(width, height, std::move(px));
    return img;
}

Image* Image::createWithFile(const std::string& file) {
    std::string path = FileService::inst().fullPathForFile(file);
    std::string bytes;
    if (path.empty() || !FileService::inst().readFile(path, bytes)) {
        QV_LOGW("image not found: %s", file.c_str());
        return nullptr;
    }
    ImageCodec* codec = ImageCodec::installed();
    Image* img = create();
    // On failure the new image is simply dropped: it is autoreleased, so nothing has to be freed
    // here.
    if (!codec || !codec->decode(bytes, *img)) {
        QV_LOGW("image not decoded: %s%s", file.c_str(), codec ? "" : " (no image codec)");
        return nullptr;
    }
    return img;
}

void Image::assign(int width, int height, std::vector<uint8_t> rgba) {
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    // A buffer of the wrong length is discarded but the size stays: 2 × 2 with anything but 16
    // bytes leaves hasPixels() false.
    if (m_pixels.size() != static_cast<size_t>(width) * height * 4) m_pixels.clear();
}

void Image::setSizeOnly(int width, int height) {
    m_width = width;
    m_height = height;
    m_pixels.clear();
}

bool Image::savePng(const std::string& path) const {
    ImageCodec* codec = ImageCodec::installed();
    std::string bytes;
    // These checks come before the file is opened, so a failure here does not truncate an existing
    // file.
    if (!codec || !hasPixels() || !codec->encodePng(*this, bytes)) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace qv
