#pragma once
// What the text loaders share: the default font and label colour, label
// creation by device language, the alignment reader and the outline and
// font-size attributes. The default colour is plain module state (frame
// thread only); start-up sets it before the first screen is built.

#include <string>

#include "ael/AEXml.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/FontRasterizer.h"

namespace qv {
class LabelTTF;
}

// "fonts/Daum_SemiBold.ttf", the default font name of layout labels.
const char* GetFontName();
// What a label without "font" uses when the default font does not ship.
extern const char* const kShippedDefaultFont;
const qv::Color3B& getDefaultLabelColor();
void setDefaultLabelColor(const qv::Color3B& color);

// A TrueType label; for Japanese and Chinese devices the system font (an
// empty font name) replaces `font`, which holds no glyphs for them.
qv::LabelTTF* CreateLabel(const std::string& text, const std::string& font, int size, const qv::Size& dimensions,
                          qv::TextHAlign hAlign, qv::TextVAlign vAlign);

// "align": exactly "right" -> 2, exactly "center" -> 1, otherwise 0.
int AlignmentFromXml(const AEL::AEXml* element);

// "font", or the default font when empty or absent.
std::string labelFontFromXml(const AEL::AEXml* element);
// Bounds of what a layout may ask of the font renderer, in pixels: beyond
// them a typo would make it allocate gigabytes for one label.
constexpr float kMaxFontSize = 1024;
constexpr int kMaxOutline = 64;

// "fontSize" (absent: 10) times the "scaleF" factor (starting at 1.0),
// kept within 0 … kMaxFontSize.
float labelFontSizeFromXml(const AEL::AEXml* element);
// "color", or the default label colour when absent.
qv::Color3B labelColorFromXml(const AEL::AEXml* element);
// With "outline" or "colorO" present: an outline of "colorO" (absent: opaque
// black), "outline" pixels wide (absent: scaleW), truncated to whole pixels
// and kept within 0 … kMaxOutline.
void applyLabelOutline(qv::LabelTTF* label, const AEL::AEXml* element);
