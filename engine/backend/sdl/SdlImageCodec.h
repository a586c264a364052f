#pragma once
// PNG (and whatever else SDL_image reads) in, PNG out.

#include "engine/render/ImageCodec.h"

namespace qv {

class SdlImageCodec : public ImageCodec {
public:
    SdlImageCodec();
    bool decode(const std::string& bytes, Image& out) override;
    bool encodePng(const Image& image, std::string& out) override;
};

}  // namespace qv
