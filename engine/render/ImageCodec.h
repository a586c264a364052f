#pragma once
// PNG decoding and encoding, provided by a backend (SDL_image) and
// installed at start-up. Without a codec, image files do not load.

#include <string>

namespace qv {

class Image;

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Decodes file contents into RGBA; false when they are no image.
    virtual bool decode(const std::string& bytes, Image& out) = 0;
    virtual bool encodePng(const Image& image, std::string& out) = 0;

    // The installed codec (not owned); null when none.
    static ImageCodec* installed();
    static void install(ImageCodec* codec);
};

}  // namespace qv
