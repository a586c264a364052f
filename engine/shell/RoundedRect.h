#pragma once
// Rounded rectangles drawn into RGBA pixels, for the shell's panels and
// buttons: anti-aliased edges, an optional border, an optional soft shadow
// below. Straight alpha.

#include "engine/core/Color.h"

namespace qv {

class Texture;

struct RoundedRectStyle {
    int width = 100, height = 40;  // of the rectangle itself, pixels
    float radius = 12;
    Color4B fill{255, 255, 255, 255};
    Color4B border{0, 0, 0, 0};
    float borderWidth = 0;
    int shadow = 0;  // pixels of soft shadow below and around; widens the texture
    Color4B top{0, 0, 0, 0};  // when its alpha is not 0: fill fades from this at the top
};

// A texture of width + 2·shadow by height + 2·shadow, kept in the texture
// cache under a key made of the style, so the same shape is drawn once.
Texture* makeRoundedRect(const RoundedRectStyle& style);

}  // namespace qv
