#pragma once
// The look of the desktop dialogs: the scene dimmed, a warm panel with the
// title, the message (or the text box with its caret) and two buttons, the
// focused one ringed. Built in design points around the screen's centre;
// the tree is named so scripts can reach it: "dialog/btOk",
// "dialog/btCancel", "dialog/ebText", "dialog/lbTitle", "dialog/lbMessage".

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/shell/DialogModel.h"

namespace qv {

class Node;
class LabelTTF;
class Sprite;
class ClippingNode;

class DialogView {
public:
    // Titles and buttons; the body text.
    static constexpr const char* kFont = "fonts/NanumGothicBold.ttf";
    static constexpr const char* kBodyFont = "fonts/NanumGothic.ttf";

    // text broken into lines ("\n") no wider than maxWidth points in the
    // body font at `size`: at spaces where there are any, else between
    // characters (Korean runs), and a word too long for a line is split.
    static std::string wrap(const std::string& text, float size, float maxWidth);

    explicit DialogView(Size screen);
    ~DialogView();

    // The tree to draw over the scene; hidden while no dialog is open.
    Node* root() const { return m_root.get(); }

    // Rebuilds for a newly opened dialog, or updates text, caret and focus.
    void sync(const DialogModel& model, bool reopened);
    // Blinks the caret; dt in seconds.
    void tick(float dt);
    // Which button (DialogModel::kAffirmative / kNegative) holds the design
    // point; -1 for none.
    int buttonAt(Vec2 p) const;
    void setPressed(int button);
    // The text box in design points (the input method's candidate window
    // goes below it); empty without a text entry.
    const Rect& textBox() const { return m_textBox; }

    // Button captions in the device language.
    static std::string okCaption();
    static std::string cancelCaption();

private:
    void clear();
    void build(const DialogModel& model);
    Node* makeButton(const std::string& name, const std::string& caption, bool primary, Rect r);
    void refreshEntry(const DialogModel& model);
    void refreshFocus(int focus);

    Size m_screen;
    RefPtr<Node> m_root;
    Node* m_panel = nullptr;
    Node* m_buttons[2] = {nullptr, nullptr};
    Sprite* m_rings[2] = {nullptr, nullptr};
    Rect m_buttonRects[2];
    Rect m_textBox;
    ClippingNode* m_clip = nullptr;
    LabelTTF* m_entryLabel = nullptr;
    Node* m_caret = nullptr;
    Node* m_composeLine = nullptr;
    Node* m_selection = nullptr;
    float m_blink = 0;
    int m_pressed = -1;
};

}  // namespace qv
