#pragma once
// Text through SDL_ttf: each line rendered with anti-aliasing, the outline
// with the font's outline setting, composed into one image per layer.
// Opened fonts are kept per (file, size, outline).

#include <map>
#include <string>
#include <tuple>

#include "engine/render/FontRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace qv {

class SdlFontRasterizer : public FontRasterizer {
public:
    SdlFontRasterizer();
    ~SdlFontRasterizer() override;
    bool render(const std::string& text, const TextStyle& style, Image& fill, Image& outline) override;

private:
    TTF_Font* font(const std::string& file, int size, int outline);
    std::string resolve(const std::string& file);

    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts;
    std::map<std::string, std::string> m_resolved;
    bool m_ready = false;
};

}  // namespace qv
