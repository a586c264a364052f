/*
 * Reads layout attributes, multiplies them by screen scale factors and writes them to nodes. The
 * position, size and scale readers pair a value with its type attribute, and the factor helpers
 * turn that type into a number from ScaleManager. applyCommonAttributes combines them on one node.
 * Because an absent value falls back to the node's current one, a type given alone multiplies that
 * value again on each call.
 */
#include "uikit/NodeAttributes.h"

#include <climits>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/MenuItem.h"
#include "uikit/ScaleManager.h"

int truncToInt(float v) {
    if (std::isnan(v)) return 0;
    // As a float this literal is 2 to the 31st, one above INT_MAX, so the test catches the first
    // float that int cannot hold. Without it the cast would be undefined.
    if (v >= 2147483647.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

float scaleFactorOfType(const std::string& type) {
    const ScaleManager& s = ScaleManager::inst();
    if (type.size() != 1) return 1;
    switch (type[0]) {
        case 'w': return s.scaleW;
        case 'h': return s.scaleH;
        case 's': return s.scaleMin;
        case 'l': return s.scaleMax;
        case 'm': return s.scaleMean;
        default: return 1;
    }
}

// Returns 0 for a type that is not an inverse one, which tells scaleFromXml to use
// scaleFactorOfType instead.
static float inverseFactorOfType(const std::string& type) {
    const ScaleManager& s = ScaleManager::inst();
    if (type.size() != 2 || type[0] != 'i') return 0;
    switch (type[1]) {
        case 'w': return s.invScaleW;
        case 'h': return s.invScaleH;
        case 's': return s.invScaleMin;
        case 'l': return s.invScaleMax;
        case 'm': return s.invScaleMean;
        default: return 0;
    }
}

// Factors for x and y of a position or size type.
static qv::Vec2 vectorFactors(const std::string& type) {
    if (type == "adj") {
        const ScaleManager& s = ScaleManager::inst();
        return {s.scaleW, s.scaleH};
    }
    const float f = scaleFactorOfType(type);
    return {f, f};
}

// Position (10, 20) with "posType" "adj", scaleW 2 and scaleH 1.5 becomes (20, 30).
qv::Vec2 posFromXml(const AEL::AEXml* element, const qv::Vec2& current) {
    if (!element) return current;
    const qv::Vec2 v = element->getAttrValue<qv::Vec2>("pos", current);
    const qv::Vec2 f = vectorFactors(element->getAttrValue("posType"));
    return {v.x * f.x, v.y * f.y};
}

qv::Size sizeFromXml(const AEL::AEXml* element, const qv::Size& current) {
    if (!element) return current;
    const qv::Size v = element->getAttrValue<qv::Size>("size", current);
    const qv::Vec2 f = vectorFactors(element->getAttrValue("sizeType"));
    return {v.width * f.x, v.height * f.y};
}

// The suffix picks the attribute pair: "F" reads "scaleF" and "scaleFType". A value of 2 with type
// "iw" and invScaleW 0.5 gives 1.
float scaleFromXml(const AEL::AEXml* element, float current, const std::string& suffix) {
    if (!element) return current;
    const std::string attr = "scale" + suffix;
    const float v = element->getAttrValue<float>(attr, current);
    const std::string& type = element->getAttrValue(attr + "Type");
    const float inv = inverseFactorOfType(type);
    return v * (inv != 0 ? inv : scaleFactorOfType(type));
}

void applyCommonAttributes(qv::Node* node, const AEL::AEXml* e) {
    using qv::Node;
    setValueFromXml<int>(node, e, "tag", &Node::setTag, 0);
    setStringValueFromXml(node, e, "name", &Node::setName);
    setValueFromXml<bool>(node, e, "visible", &Node::setVisible, true);
    node->setPosition(posFromXml(e, node->getPosition()));
    node->setContentSize(sizeFromXml(e, node->getContentSize()));
    // The uniform scale goes first so that "scaleX" and "scaleY" can override one axis: "scale" 2
    // with "scaleX" 3 gives 3 across and 2 down.
    node->setScale(scaleFromXml(e, node->getScale(), ""));
    node->setScaleX(scaleFromXml(e, node->getScaleX(), "X"));
    node->setScaleY(scaleFromXml(e, node->getScaleY(), "Y"));
    setValueFromXml<float>(node, e, "rotate", &Node::setRotation, 1.0f);
    setValueFromXml<qv::Vec2>(node, e, "anchorPt", &Node::setAnchorPoint, qv::Vec2());
    setValueFromXml<qv::Color3B>(node, e, "color", &Node::setColor, qv::Color3B::white());
    setValueFromXml<uint8_t>(node, e, "opacity", &Node::setOpacity, uint8_t(255));
    if (auto* item = dynamic_cast<qv::MenuItem*>(node))
        setValueFromXml<bool>(item, e, "enable", &qv::MenuItem::setEnabled, true);
}
