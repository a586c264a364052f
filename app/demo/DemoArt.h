#pragma once
// Pictures of the demo scene, drawn into pixels at start: the paper
// background and the shaded token disc. New autoreleased textures.

namespace qv {

class Texture;

// Warm paper from light at the top to amber at the bottom, with a faint
// ring pattern and darker corners. width × height pixels.
Texture* makePaperBackground(int width, int height);

// A white shaded disc, so that a tint colours it like a lacquered token; `radius` pixels, plus a little for the rim.
Texture* makeTokenDisc(int radius);
// The disc's white highlight, the same size, drawn untinted on top.
Texture* makeTokenShine(int radius);

}  // namespace qv
