#pragma once
// A solid rectangle in its colour and opacity, as large as the visible
// area unless sized otherwise. Ignores its anchor like every layer.

#include "engine/core/Layer.h"

namespace qv {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, const Size& size);
    void draw(Renderer& r, const AffineTransform& world) override;
};

}  // namespace qv
