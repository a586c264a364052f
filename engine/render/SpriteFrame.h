#pragma once
// One picture for a sprite: a texture and a rectangle of it (texture
// pixels, origin top-left). The frame retains its texture.

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace qv {

struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;
};

}  // namespace qv
