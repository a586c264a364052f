#pragma once
// An editable text label. Shows its placeholder (in the placeholder
// colour) while the text is empty. attachWithIME() gives it the keyboard
// focus: typed text is appended (without invalid UTF-8 or control
// characters, up to utf8::kMaxTypedChars characters), Backspace deletes the last character, and
// a cursor is drawn after the text when enabled. onTextChanged runs after
// every edit made through the keyboard.

#include <functional>

#include "engine/core/InputEvent.h"
#include "engine/render/LabelTTF.h"

namespace qv {

class TextField : public LabelTTF, public TextInputTarget {
public:
    static TextField* create(const std::string& placeholder, const std::string& fontFile, float fontSize);
    ~TextField() override;

    void setString(const std::string& text) override;
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& p);
    void setPlaceholderColor(const Color3B& c) { m_placeholderColor = c; }
    void setCursorEnabled(bool on) { m_cursor = on; }
    bool isCursorEnabled() const { return m_cursor; }
    // Stored for layouts; lines are not wrapped.
    void setMaxLineWidth(float w) { m_maxLineWidth = w; }
    float getMaxLineWidth() const { return m_maxLineWidth; }

    void attachWithIME();
    void detachWithIME();
    bool isAttached() const;
    std::function<void(const std::string&)> onTextChanged;

    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void onExit() override;
    void draw(Renderer& r, const AffineTransform& world) override;

protected:
    std::string displayText() const override { return m_text.empty() ? m_placeholder : m_text; }
    Color3B glyphColor() const override;

private:
    std::string m_placeholder;
    Color3B m_placeholderColor = Color3B::gray();
    bool m_cursor = false;
    float m_maxLineWidth = 0;
};

}  // namespace qv
