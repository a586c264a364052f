#pragma once
// Readers of the attributes every layout element understands, and the
// scale types that stretch them to the screen (ScaleManager):
//   "w" scaleW, "h" scaleH, "s" scaleMin, "l" scaleMax, "m" scaleMean;
//   "adj" (positions and sizes only) scaleW for x/width, scaleH for y/height;
//   "iw" "ih" "is" "il" "im" (scales only) the reciprocals.
// Any other type text, also an empty one, leaves the value unscaled. A type
// without a value scales the current value.

#include <string>

#include "ael/AEXml.h"
#include "engine/core/Geometry.h"

namespace qv {
class Node;
}

// v truncated toward zero; NaN gives 0 and values beyond int the nearest
// limit (layout numbers are outside input: no undefined conversions).
int truncToInt(float v);

// The factor of a one-letter type ("w" "h" "s" "l" "m"), or 1.
float scaleFactorOfType(const std::string& type);

// "pos"/"posType" and "size"/"sizeType"; a missing value keeps `current`.
qv::Vec2 posFromXml(const AEL::AEXml* element, const qv::Vec2& current);
qv::Size sizeFromXml(const AEL::AEXml* element, const qv::Size& current);
// "scale" + suffix and "scale" + suffix + "Type".
float scaleFromXml(const AEL::AEXml* element, float current, const std::string& suffix);

// When the attribute exists: reads it with `def`, passes it through `conv`
// (when given) and calls (node->*setter)(value). Otherwise nothing.
template <class V, class N, class Arg>
void setValueFromXml(N* node, const AEL::AEXml* element, const char* attr, void (N::*setter)(Arg), const V& def,
                     V (*conv)(const V&) = nullptr) {
    if (!node || !element || !element->isAttrExist(attr)) return;
    V value = element->getAttrValue<V>(attr, def);
    if (conv) value = conv(value);
    (node->*setter)(value);
}

template <class N>
void setStringValueFromXml(N* node, const AEL::AEXml* element, const char* attr,
                           void (N::*setter)(const std::string&)) {
    if (!node || !element || !element->isAttrExist(attr)) return;
    (node->*setter)(element->getAttrValue(attr));
}

// The common attributes in their fixed order ("tag" … "enable").
void applyCommonAttributes(qv::Node* node, const AEL::AEXml* element);
