/*
 * Draws the open dialog as a small node tree and tells which button lies under a point. A sync for
 * a new dialog rebuilds the whole tree, while typing and focus moves only adjust the nodes already
 * there. Between syncs, tick blinks the caret and setPressed changes the look of the buttons. The
 * node pointers kept in members refer to nodes under the root, so they are valid only until clear
 * removes its children. Positions are worked out with y going up, from the top of the panel down.
 */
#include "engine/shell/DialogView.h"

// Index: layout constants · captions · build (panel, texts, entry, buttons)
//        · refresh (entry text and caret, focus, pressed) · hit test

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/FileService.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FontRasterizer.h"
#include "engine/render/Image.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/shell/RoundedRect.h"

namespace qv {

namespace {

// The body leaves (540 - 470) / 2 = 35 on each side of the panel. Two buttons and the gap of 24 in
// build take 210 + 24 + 210 = 444, which also fits.
constexpr float kPanelW = 540, kPad = 30, kBodyW = 470;
constexpr float kButtonW = 210, kButtonH = 66, kEntryH = 62;
constexpr float kTitleSize = 32, kMessageSize = 25, kEntrySize = 27, kButtonSize = 27;
constexpr Color3B kTitleColor{87, 19, 0};
constexpr Color3B kTextColor{70, 48, 30};
constexpr Color4B kPanelFill{251, 246, 236, 255}, kPanelTop{255, 253, 248, 255}, kPanelBorder{205, 170, 120, 255};
constexpr Color4B kPrimaryFill{222, 104, 36, 255}, kPrimaryTop{246, 150, 70, 255};
constexpr Color4B kPlainFill{226, 218, 205, 255}, kPlainTop{242, 237, 228, 255};
constexpr Color4B kRing{250, 196, 60, 255};
constexpr Color4B kCaret{222, 104, 36, 255};
constexpr Color4B kSelection{255, 196, 150, 255};

// Width in points of text as the dialog's body font draws it.
float textWidth(const std::string& s, float size) {
    if (s.empty()) return 0;
    FontRasterizer* fr = FontRasterizer::installed();
    if (fr) {
        TextStyle st;
        st.fontFile = DialogView::kBodyFont;
        st.fontSize = size;
        Image fill, outline;
        // Measuring draws the text into throwaway images, so each call costs a full render, and
        // wrap calls this again and again as it goes through its pieces.
        if (fr->render(s, st, fill, outline)) return static_cast<float>(fill.width());
    }
    // Estimate for when no rasterizer is installed or the render fails: "hello" at size 25 gives
    // 25 × 0.55 × 5 = 68.75. The length is in bytes, so a three-byte character counts three times.
    return size * 0.55f * static_cast<float>(s.size());
}

Sprite* roundedSprite(const RoundedRectStyle& st) {
    Sprite* s = Sprite::createWithTexture(makeRoundedRect(st));
    // Anchored at the centre, so callers position it by its midpoint.
    s->setAnchorPoint(Vec2(0.5f, 0.5f));
    return s;
}

LabelTTF* label(const std::string& text, float size, Color3B color, bool bold,
                TextHAlign h = TextHAlign::Center) {
    LabelTTF* l = LabelTTF::create(text, bold ? DialogView::kFont : DialogView::kBodyFont, size, Size(), h,
                                   TextVAlign::Top);
    l->setColor(color);
    return l;
}

// UTF-8 characters of s, each as its own string.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        // Starting at 1 moves the loop on even at a stray continuation byte. Those bytes have 10
        // as their top bits, which the mask tests: "확" is ED 99 95, so n grows to 3.
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

// Fills lines greedily: a piece joins the current line if the result fits maxWidth, otherwise the
// line is flushed and the piece starts the next. "aa bb cc" gives the pieces "aa ", "bb " and
// "cc"; if "aa bb" fits but "aa bb cc" does not, the result is "aa bb", a line break and "cc".
std::string DialogView::wrap(const std::string& text, float size, float maxWidth) {
    std::string out, line;
    auto flush = [&] {
        // The break goes in front of a line rather than after it, so the last line adds none.
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    // Pieces: words with their following space, or single characters of a
    // text without spaces.
    std::vector<std::string> pieces;
    if (text.find(' ') == std::string::npos) {
        pieces = characters(text);
    } else {
        size_t start = 0;
        while (start < text.size()) {
            size_t sp = text.find(' ', start);
            // One past the space, so the piece keeps it: "a b" is cut at 2 into "a " and "b".
            size_t end = sp == std::string::npos ? text.size() : sp + 1;
            pieces.push_back(text.substr(start, end - start));
            start = end;
        }
    }
    for (const std::string& p : pieces) {
        // Measured without trailing spaces, so the space after a word cannot push that word to the
        // next line.
        std::string candidate = line + p;
        while (!candidate.empty() && candidate.back() == ' ') candidate.pop_back();
        // An empty line takes its piece whatever the width, so a word longer than maxWidth stands
        // uncut on its own line.
        if (line.empty() || textWidth(candidate, size) <= maxWidth) {
            line += p;
            continue;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        flush();
        line = p;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty() || out.empty()) flush();
    return out;
}

DialogView::DialogView(Size screen) : m_screen(screen), m_root(Node::create()) {
    m_root->setName("dialog");
    m_root->setContentSize(screen);
    // Hidden until a sync finds an open dialog; tick and buttonAt both do nothing while the root
    // is invisible.
    m_root->setVisible(false);
}

DialogView::~DialogView() = default;

std::string DialogView::okCaption() { return FileService::inst().deviceLanguage() == "kr" ? "확인" : "OK"; }
std::string DialogView::cancelCaption() {
    return FileService::inst().deviceLanguage() == "kr" ? "취소" : "Cancel";
}

void DialogView::sync(const DialogModel& model, bool reopened) {
    // Checked first because kind() reads the front of the queue, which must not be empty.
    if (!model.isOpen()) {
        m_root->setVisible(false);
        clear();
        return;
    }
    // Must come before the refresh calls, which work on the nodes it creates.
    if (reopened) build(model);
    m_root->setVisible(true);
    if (model.kind() == DialogModel::Kind::TextEntry) refreshEntry(model);
    refreshFocus(model.focus());
}

// The pointers are reset along with the children because tick, setPressed, refreshFocus and
// buttonAt test them for null before use. m_buttonRects keeps its old values, which buttonAt
// ignores while the button pointers are null.
void DialogView::clear() {
    m_root->removeAllChildren();
    m_panel = nullptr;
    m_buttons[0] = m_buttons[1] = nullptr;
    m_rings[0] = m_rings[1] = nullptr;
    m_entryLabel = nullptr;
    m_caret = m_composeLine = m_selection = nullptr;
    m_clip = nullptr;
    m_textBox = Rect();
    m_pressed = -1;
}

void DialogView::build(const DialogModel& model) {
    clear();
    bool entry = model.kind() == DialogModel::Kind::TextEntry;
    // Added first, so that it lies under the panel and darkens the scene behind it.
    m_root->addChild(ColorLayer::create(Color4B(24, 14, 6, 150), m_screen));

    LabelTTF* title = label(model.title(), kTitleSize, kTitleColor, true);
    title->setName("lbTitle");
    LabelTTF* message =
        entry ? nullptr : label(wrap(model.message(), kMessageSize, kBodyW), kMessageSize, kTextColor, false);
    // An empty title still takes up the height of its font size, and the next line does the same
    // for an empty message.
    float titleH = std::max(title->getContentSize().height, kTitleSize);
    float bodyH = entry ? kEntryH : std::max(message->getContentSize().height, kMessageSize);
    // A text entry with a title 32 high gives 30 + 32 + 36 + 62 + 36 + 66 + 30 = 292. On a 640 ×
    // 960 screen the top is then 480 + 146 + 40 = 666 and the bottom 374.
    float panelH = kPad + titleH + 36 + bodyH + 36 + kButtonH + kPad;
    float cx = m_screen.width / 2;
    float top = m_screen.height / 2 + panelH / 2 + 40;  // a little high: room for an input method below
    float bottom = top - panelH;

    RoundedRectStyle ps;
    ps.width = static_cast<int>(kPanelW);
    ps.height = static_cast<int>(panelH);
    ps.radius = 24;
    ps.fill = kPanelFill;
    ps.top = kPanelTop;
    ps.border = kPanelBorder;
    ps.borderWidth = 3;
    ps.shadow = 20;
    Sprite* panel = roundedSprite(ps);
    panel->setPosition(cx, bottom + panelH / 2);
    m_root->addChild(panel);
    m_panel = panel;

    title->setAnchorPoint(Vec2(0.5f, 1));
    title->setPosition(cx, top - kPad);
    m_root->addChild(title);
    // The 18 above the separator and the 18 below it make up the first 36 in panelH.
    float sepY = top - kPad - titleH - 18;
    ColorLayer* sep = ColorLayer::create(Color4B(214, 186, 140, 255), Size(kPanelW - 90, 2));
    sep->setPosition(cx - (kPanelW - 90) / 2, sepY);
    m_root->addChild(sep);
    float bodyTop = sepY - 18;

    if (entry) {
        // Relative to the root, and passed on by the presenter to its text hook. In the example of
        // 292 above, the origin is (85, 506), which is 36 above the buttons' upper edge at 470.
        m_textBox = Rect(cx - kBodyW / 2, bodyTop - kEntryH, kBodyW, kEntryH);
        Node* eb = Node::create();
        eb->setName("ebText");
        eb->setContentSize(m_textBox.size);
        eb->setPosition(m_textBox.origin);
        RoundedRectStyle bs;
        bs.width = static_cast<int>(kBodyW);
        bs.height = static_cast<int>(kEntryH);
        bs.radius = 12;
        bs.fill = Color4B(255, 255, 255, 255);
        bs.border = Color4B(222, 104, 36, 255);
        bs.borderWidth = 2.5f;
        Sprite* box = roundedSprite(bs);
        box->setPosition(kBodyW / 2, kEntryH / 2);
        eb->addChild(box);
        // Leaves 470 - 28 = 442 for the text. refreshEntry repeats the 14 and the 28, so change
        // them together.
        m_clip = ClippingNode::create(Rect(14, 4, kBodyW - 28, kEntryH - 8));
        eb->addChild(m_clip);
        // The selected text's highlight, under the text.
        m_selection = ColorLayer::create(kSelection, Size(1, kEntrySize + 8));
        m_selection->setName("selection");
        m_clip->addChild(m_selection);
        m_entryLabel = label("", kEntrySize, kTextColor, false, TextHAlign::Left);
        m_entryLabel->setAnchorPoint(Vec2(0, 0.5f));
        m_clip->addChild(m_entryLabel);
        m_composeLine = ColorLayer::create(Color4B(70, 48, 30, 255), Size(1, 2));
        m_clip->addChild(m_composeLine);
        m_caret = ColorLayer::create(kCaret, Size(3, kEntrySize + 8));
        m_clip->addChild(m_caret);
        m_root->addChild(eb);
    } else {
        message->setName("lbMessage");
        message->setAnchorPoint(Vec2(0.5f, 1));
        message->setPosition(cx, bodyTop);
        m_root->addChild(message);
    }

    float by = bottom + kPad + kButtonH / 2;
    float gap = 24;
    // Indexed by the model's button values, so what buttonAt returns can go straight to press. On
    // a screen 640 wide Cancel spans 98 to 308 and OK spans 332 to 542.
    m_buttonRects[DialogModel::kNegative] = Rect(cx - gap / 2 - kButtonW, by - kButtonH / 2, kButtonW, kButtonH);
    m_buttonRects[DialogModel::kAffirmative] = Rect(cx + gap / 2, by - kButtonH / 2, kButtonW, kButtonH);
    m_buttons[DialogModel::kNegative] =
        makeButton("btCancel", cancelCaption(), false, m_buttonRects[DialogModel::kNegative]);
    m_buttons[DialogModel::kAffirmative] =
        makeButton("btOk", okCaption(), true, m_buttonRects[DialogModel::kAffirmative]);
}

Node* DialogView::makeButton(const std::string& name, const std::string& caption, bool primary, Rect r) {
    Node* b = Node::create();
    b->setName(name);
    b->setContentSize(r.size);
    b->setAnchorPoint(Vec2(0.5f, 0.5f));
    b->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    Vec2 mid(r.size.width / 2, r.size.height / 2);

    RoundedRectStyle ring;
    // 12 more than the button in each direction, so the ring shows 6 on every side around the face
    // added after it. With a gap of 24 the two rings stay 12 apart.
    ring.width = static_cast<int>(r.size.width) + 12;
    ring.height = static_cast<int>(r.size.height) + 12;
    ring.radius = 22;
    ring.fill = Color4B(0, 0, 0, 0);
    ring.border = kRing;
    ring.borderWidth = 4;
    Sprite* rs = roundedSprite(ring);
    rs->setPosition(mid);
    b->addChild(rs);
    // Both rings are built alike; sync calls refreshFocus after build, which leaves only the
    // focused one visible.
    m_rings[primary ? DialogModel::kAffirmative : DialogModel::kNegative] = rs;

    RoundedRectStyle face;
    face.width = static_cast<int>(r.size.width);
    face.height = static_cast<int>(r.size.height);
    face.radius = 16;
    face.fill = primary ? kPrimaryFill : kPlainFill;
    face.top = primary ? kPrimaryTop : kPlainTop;
    face.border = primary ? Color4B(176, 74, 20, 255) : Color4B(190, 178, 160, 255);
    face.borderWidth = 2;
    face.shadow = 5;
    Sprite* fs = roundedSprite(face);
    // setPressed finds the face by this name and skips the colour change if it is not there.
    fs->setName("face");
    fs->setPosition(mid);
    b->addChild(fs);

    LabelTTF* l = label(caption, kButtonSize, primary ? Color3B{255, 255, 255} : kTextColor, true);
    l->setName("lb");
    l->setPosition(mid.x, mid.y + 1);
    if (primary) l->enableOutline(Color4B(150, 60, 15, 255), 1);
    b->addChild(l);
    m_root->addChild(b);
    return b;
}

void DialogView::refreshEntry(const DialogModel& model) {
    if (!m_entryLabel) return;
    const TextEditBuffer& buf = model.buffer();
    m_entryLabel->setString(buf.displayText());
    // The cursor is used as a byte offset into the UTF-8 text. The text before it and the
    // composition after it are measured apart, because the underline starts where the first ends
    // and the caret stands after both.
    float before = textWidth(buf.text().substr(0, buf.cursor()), kEntrySize);
    float composed = textWidth(buf.composition(), kEntrySize);
    float inner = kBodyW - 28, left = 14, mid = kEntryH / 2;
    // Keep the caret in view: scroll the text left once it runs past the box.
    float scroll = std::max(0.0f, before + composed + 4 - inner);
    // With 450 before the caret and no composition, scroll is 450 + 4 - 442 = 12. The label moves
    // to 2 and the caret to 452, so its width of 3 ends at 455, just inside the clip edge at 456.
    m_entryLabel->setPosition(left - scroll, mid);
    m_caret->setPosition(left - scroll + before + composed, mid - (kEntrySize + 8) / 2);
    m_composeLine->setVisible(composed > 0);
    // Never narrower than 1, even while the line is hidden for lack of a composition.
    m_composeLine->setContentSize(Size(std::max(1.0f, composed), 2));
    m_composeLine->setPosition(left - scroll + before, mid - kEntrySize / 2 - 2);
    m_selection->setVisible(buf.hasSelection());
    if (buf.hasSelection()) {
        const std::string& t = buf.text();
        const float from = textWidth(t.substr(0, buf.selectionBegin()), kEntrySize);
        const float width = textWidth(t.substr(buf.selectionBegin(), buf.selectionEnd() - buf.selectionBegin()),
                                      kEntrySize);
        // The highlight reaches 1 past the text on either side: 2 more in width, 1 less at the
        // start. It moves with the same scroll as the label, so the two stay aligned.
        m_selection->setContentSize(Size(width + 2, kEntrySize + 8));
        m_selection->setPosition(left - scroll + from - 1, mid - (kEntrySize + 8) / 2);
    }
    // Restarts the blink, so the caret stays visible while the user is typing.
    m_blink = 0;
    m_caret->setVisible(true);
}

void DialogView::refreshFocus(int focus) {
    for (int i = 0; i < 2; ++i)
        if (m_rings[i]) m_rings[i]->setVisible(i == focus);
}

// Passing -1 matches neither index and returns both buttons to their normal colour and scale.
void DialogView::setPressed(int button) {
    m_pressed = button;
    for (int i = 0; i < 2; ++i) {
        if (!m_buttons[i]) continue;
        Node* face = m_buttons[i]->getChildByName("face");
        if (face) face->setColor(i == button ? Color3B{205, 195, 185} : Color3B{255, 255, 255});
        m_buttons[i]->setScale(i == button ? 0.97f : 1.0f);
    }
}

void DialogView::tick(float dt) {
    // A message box has no caret, so there is nothing to blink.
    if (!m_caret || !m_root->isVisible()) return;
    m_blink += dt;
    // Each cycle has length 1, with the caret shown for the first 0.55 of it. Subtracting rather
    // than zeroing keeps the remainder, so 1.02 goes on from 0.02.
    if (m_blink >= 1.0f) m_blink -= 1.0f;
    m_caret->setVisible(m_blink < 0.55f);
}

int DialogView::buttonAt(Vec2 p) const {
    // Tests the rectangles stored by build, not the nodes, so the touch area does not shrink while
    // a pressed button is drawn at 0.97.
    if (!m_root->isVisible()) return -1;
    for (int i = 0; i < 2; ++i)
        if (m_buttons[i] && m_buttonRects[i].containsPoint(p)) return i;
    return -1;
}

}  // namespace qv
