/*
 * Turns the text attributes of a layout element into the values a label is built with, using
 * defaults where an attribute is absent. The font, size and colour readers work independently,
 * while CreateLabel may still drop the chosen font because of the device language. The outline is
 * applied to a label that already exists. The font, size and colour readers need a non-null
 * element; AlignmentFromXml and applyLabelOutline accept null.
 */
#include "uikit/LabelUtil.h"

#include <algorithm>

#include "ael/FileUtil.h"
#include "engine/platform/FileService.h"
#include "engine/render/LabelTTF.h"
#include "uikit/NodeAttributes.h"
#include "uikit/ScaleManager.h"

namespace {
// labelColorFromXml copies this colour, so a later change reaches only labels loaded after it.
qv::Color3B g_defaultLabelColor = qv::Color3B::white();
}

const char* GetFontName() { return "fonts/Daum_SemiBold.ttf"; }
const char* const kShippedDefaultFont = "fonts/NanumGothicBold.ttf";
const qv::Color3B& getDefaultLabelColor() { return g_defaultLabelColor; }
void setDefaultLabelColor(const qv::Color3B& color) { g_defaultLabelColor = color; }

qv::LabelTTF* CreateLabel(const std::string& text, const std::string& font, int size, const qv::Size& dimensions,
                          qv::TextHAlign hAlign, qv::TextVAlign vAlign) {
    const std::string lang = AEL::getLanguageCode();
    const bool systemFont = lang == "jp" || lang == "cn";
    return qv::LabelTTF::create(text, systemFont ? std::string() : font, static_cast<float>(size), dimensions,
                                hAlign, vAlign);
}

int AlignmentFromXml(const AEL::AEXml* element) {
    if (!element) return 0;
    const std::string& align = element->getAttrValue("align");
    if (align == "right") return 2;
    if (align == "center") return 1;
    return 0;
}

// The font a label without "font" gets: the default name when such a file
// ships, else the shipped bold Nanum Gothic, the nearest face we have (the
// default is a semi-bold display face that is not ours to ship).
std::string defaultLabelFont() {
    return qv::FileService::inst().fullPathForFile(GetFontName()).empty() ? kShippedDefaultFont : GetFontName();
}

std::string labelFontFromXml(const AEL::AEXml* element) {
    std::string font = element->getAttrValue("font");
    return font.empty() ? defaultLabelFont() : font;
}

float labelFontSizeFromXml(const AEL::AEXml* element) {
    const float size =
        static_cast<float>(element->getAttrValue<int>("fontSize", 10)) * scaleFromXml(element, 1.0f, "F");
    // Written as a negation because every ordered comparison with NaN is false: a test for size <=
    // 0 would let NaN through, and the next line would turn it into kMaxFontSize.
    if (!(size > 0)) return 0;  // also NaN
    return size < kMaxFontSize ? size : kMaxFontSize;
}

qv::Color3B labelColorFromXml(const AEL::AEXml* element) {
    return element->getAttrValue<qv::Color3B>("color", getDefaultLabelColor());
}

void applyLabelOutline(qv::LabelTTF* label, const AEL::AEXml* element) {
    if (!label || !element) return;
    if (!element->isAttrExist("outline") && !element->isAttrExist("colorO")) return;
    const qv::Color4B color = element->getAttrValue<qv::Color4B>("colorO", qv::Color4B(0, 0, 0, 255));
    const float width = element->getAttrValue<float>("outline", ScaleManager::inst().scaleW);
    // Truncating first turns NaN and huge values into valid ints before the clamp: 2.9 gives 2, -3
    // gives 0 and 100 gives 64.
    label->enableOutline(color, std::clamp(truncToInt(width), 0, kMaxOutline));
}
