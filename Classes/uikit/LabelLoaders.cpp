// Loaders of "ImageLabel", "Label", "TextField" and "MenuItemLabel".
#include "engine/render/CharMapLabel.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/MenuItemLabel.h"
#include "engine/render/TextField.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeAttributes.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeUtil.h"
#include "uikit/StockLoaders.h"
#include "uikit/TextureManager.h"

qv::Node* ImageLabelFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    qv::Rect rect;
    qv::Texture* texture = TextureManager::inst().getTexture(element->getAttrValue("file"), rect);
    const std::string& start = element->getAttrValue("startChar");
    // Only the first byte counts: "0" gives 48. The unsigned cast keeps bytes above 127 positive
    // where char is signed.
    const int startChar = start.empty() ? 0 : static_cast<unsigned char>(start[0]);
    return qv::CharMapLabel::create(element->getAttrValue("text"), texture, element->getAttrValue<int>("cWidth", 10),
                                    element->getAttrValue<int>("cHeight", 10), startChar);
}

// Shared by the Label and MenuItemLabel loaders, which check element for null first; the attribute
// readers called here dereference it.
static qv::LabelTTF* labelFromXml(AEL::AEXml* element) {
    const std::string text = NodeUtil::ConvertString(element->getAttrValue("text"));
    // CreateLabel takes whole sizes, so "fontSize" 15 with "scaleF" 1.5 makes 22.5 and is cut to
    // 22.
    const int size = truncToInt(labelFontSizeFromXml(element));
    qv::LabelTTF* label = CreateLabel(text, labelFontFromXml(element), size, qv::Size(), qv::TextHAlign::Left,
                                      qv::TextVAlign::Top);
    label->setColor(labelColorFromXml(element));
    // The cast needs TextHAlign to number left, center and right as 0, 1 and 2, the values
    // AlignmentFromXml returns.
    label->setHorizontalAlignment(static_cast<qv::TextHAlign>(AlignmentFromXml(element)));
    applyLabelOutline(label, element);
    return label;
}

qv::Node* LabelFromXml(AEL::AEXml* element) { return element ? labelFromXml(element) : nullptr; }

// Builds the field directly rather than through CreateLabel, so the font name is passed on
// whatever the device language, and the size keeps its fraction.
qv::Node* TextFieldFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    qv::TextField* field =
        qv::TextField::create(std::string(), labelFontFromXml(element), labelFontSizeFromXml(element));
    field->setString(NodeUtil::ConvertString(element->getAttrValue("text")));
    field->setColor(labelColorFromXml(element));
    field->setHorizontalAlignment(static_cast<qv::TextHAlign>(AlignmentFromXml(element)));
    field->setCursorEnabled(true);
    field->setMaxLineWidth(100);
    applyLabelOutline(field, element);
    return field;
}

qv::Node* MenuItemLabelFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    return qv::MenuItemLabel::create(labelFromXml(element));
}

// These variables exist for their initialisers: each registers one loader during static
// initialisation, and the 0 stored has no meaning.
int g_tempCreatorImageLabel = registerNodeCreator("ImageLabel", ImageLabelFromXml);
int g_tempCreatorLabel = registerNodeCreator("Label", LabelFromXml);
int g_tempCreatorTextField = registerNodeCreator("TextField", TextFieldFromXml);
int g_tempCreatorMenuItemLabel = registerNodeCreator("MenuItemLabel", MenuItemLabelFromXml);
