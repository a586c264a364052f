#pragma once
// A stand-in PNG codec for runs without SDL: an image gets the width and
// height its PNG header states and no pixels, which is all layout code
// reads. Writing PNG is not supported.

#include "engine/render/ImageCodec.h"

class HeaderSizeCodec : public qv::ImageCodec {
public:
    // Larger sides are refused, as a real decoder would run out of memory.
    static constexpr int kMaxSide = 16384;

    bool decode(const std::string& bytes, qv::Image& out) override;
    bool encodePng(const qv::Image&, std::string&) override { return false; }
};
