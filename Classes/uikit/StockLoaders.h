#pragma once
// Loaders of the stock layout elements. Each reads the attributes only its
// element knows and returns a new node (autoreleased); the factory then
// applies the common attributes, children and action. Images are named by
// texture name (TextureManager); a rectangle attribute picks a part of the
// image in pixels from its top-left corner, the zero rectangle (also when
// absent) the whole image.

#include "ael/AEXml.h"

namespace qv {
class Node;
}

qv::Node* SpriteFromXml(AEL::AEXml* element);        // "file", "texRect"
qv::Node* LayerColorFromXml(AEL::AEXml* element);    // "color" r,g,b,a (absent: opaque white)
qv::Node* ImageLabelFromXml(AEL::AEXml* element);    // "file", "cWidth", "cHeight", "startChar", "text"
qv::Node* LabelFromXml(AEL::AEXml* element);         // "text", "font", "fontSize", "scaleF", "align", ...
qv::Node* TextFieldFromXml(AEL::AEXml* element);     // as "Label"; the size is not truncated
qv::Node* MenuFromXml(AEL::AEXml* element);          // a menu at (0, 0)
qv::Node* MenuItemSpriteFromXml(AEL::AEXml* element);
qv::Node* MenuItemLabelFromXml(AEL::AEXml* element);
qv::Node* ClippingRectangleNodeFromXml(AEL::AEXml* element);  // "clipRect"
