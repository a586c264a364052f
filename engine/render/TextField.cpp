/*
 * Adds keyboard editing to a label. The Director holds the field with the focus; insertText() and
 * deleteBackward() build the new text, pass it to setString(), which renders it, and then call
 * onTextChanged. A direct setString() does not run that callback. While the text is empty the
 * placeholder is rendered instead, so drawing treats colour and cursor position differently.
 */
#include "engine/render/TextField.h"

#include "engine/core/Director.h"
#include "engine/core/Utf8.h"
#include "engine/render/DrawUtil.h"

namespace qv {

TextField* TextField::create(const std::string& placeholder, const std::string& fontFile, float fontSize) {
    auto* t = new TextField;
    t->m_placeholder = placeholder;
    t->m_style.fontFile = fontFile;
    t->m_style.fontSize = fontSize;
    t->refresh();
    t->autorelease();
    return t;
}

// The Director keeps a plain pointer to the field, which must be cleared before the field is gone.
TextField::~TextField() { detachWithIME(); }

void TextField::setString(const std::string& text) {
    m_text = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& p) {
    m_placeholder = p;
    // With text present the placeholder is not visible; the refresh that follows emptying the text
    // picks it up.
    if (m_text.empty()) refresh();
}

void TextField::attachWithIME() { Director::inst().setTextInputTarget(this); }

void TextField::detachWithIME() {
    // Clears the target only when it is this field, so another field keeps its focus.
    if (isAttached()) Director::inst().setTextInputTarget(nullptr);
}

bool TextField::isAttached() const { return Director::inst().getTextInputTarget() == this; }

void TextField::insertText(const std::string& typed) {
    // The same cleaning and length limit as the dialogs' text entry, so a
    // field never holds what the dialog would have refused.
    std::string add = utf8::clean(typed);
    size_t used = utf8::charCount(m_text);
    // setString() has no length limit, so the text may already exceed it; plain subtraction would
    // then wrap around.
    size_t room = utf8::kMaxTypedChars > used ? utf8::kMaxTypedChars - used : 0;
    add.resize(utf8::prefixBytes(add, room));
    if (add.empty()) return;
    setString(m_text + add);
    if (onTextChanged) onTextChanged(m_text);
}

void TextField::deleteBackward() {
    if (m_text.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: for "aé", 3 bytes, n goes
    // from 2 to 1 and "a" remains.
    size_t n = m_text.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(m_text[n]) & 0xC0) == 0x80) --n;  // whole UTF-8 character
    setString(m_text.substr(0, n));
    if (onTextChanged) onTextChanged(m_text);
}

void TextField::onExit() {
    detachWithIME();
    LabelTTF::onExit();
}

Color3B TextField::glyphColor() const {
    if (!m_text.empty()) return getDisplayedColor();
    const Color3B& d = getDisplayedColor();
    const Color3B& c = getColor();
    // The placeholder colour, under the same cascaded tint as the text.
    auto scale = [](uint8_t v, uint8_t shown, uint8_t own) {
        // Applies the ratio of displayed to own colour: 100 with 128 shown of 255 gives 50. An own
        // value of 0 has no ratio, so v stays unchanged.
        return own ? static_cast<uint8_t>(v * shown / own) : v;
    };
    return {scale(m_placeholderColor.r, d.r, c.r), scale(m_placeholderColor.g, d.g, c.g),
            scale(m_placeholderColor.b, d.b, c.b)};
}

void TextField::draw(Renderer& r, const AffineTransform& world) {
    LabelTTF::draw(r, world);
    if (!m_cursor || !isAttached()) return;
    const Size& cs = getContentSize();
    // With empty text the content size is the placeholder's, so the cursor goes to the start.
    float x = m_text.empty() ? 0 : cs.width;
    float h = m_style.fontSize;
    float y = (cs.height - h) / 2;
    // The cursor is a twelfth of the font size wide, but at least 1: size 24 gives 2.
    drawRect(r, world, nullptr, Rect(), Rect(x, y, std::max(1.0f, h / 12), h),
             Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace qv
