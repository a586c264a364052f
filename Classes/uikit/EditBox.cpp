/*
 * A text field whose editing happens in the platform's own dialog. A tap on the button opens the
 * dialog with the current text; the answer is queued by PostResult and passed by DeliverResult to
 * the one pending callback, which writes it into the label and reports the change. Since the box
 * may be gone by then, the callback finds it again through a table of live boxes. The remaining
 * code keeps the background, button and label fitted to the box and builds boxes from layout
 * elements.
 */
#include "uikit/EditBox.h"

#include <cstdint>
#include <map>

#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformDialogs.h"
#include "engine/render/LabelTTF.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/PendingCallback.h"

#ifdef __ANDROID__
#include <jni.h>
#endif

namespace {

// Never destroyed: a delivery may still be queued when the process exits.
PendingCallback<int, std::string>& pending() {
    static auto* s_pending = new PendingCallback<int, std::string>;
    return *s_pending;
}

// Boxes alive now, each with a serial number of its own, so that an answer
// arriving after its box is gone is dropped instead of reaching freed memory
// or a later box made at the same address. Never destroyed: boxes may still
// be released while the process exits.
std::map<const EditBox*, uint64_t>& liveBoxes() {
    static auto* s_live = new std::map<const EditBox*, uint64_t>;
    return *s_live;
}

bool isLive(const EditBox* box, uint64_t serial) {
    auto it = liveBoxes().find(box);
    // If box 3 was freed and box 4 now has its address, the lookup succeeds but 4 differs from 3,
    // so the answer for box 3 is dropped.
    return it != liveBoxes().end() && it->second == serial;
}

}  // namespace

EditBox* EditBox::create() {
    auto* box = new EditBox();
    box->init();
    box->autorelease();
    return box;
}

EditBox::~EditBox() { liveBoxes().erase(this); }

bool EditBox::init() {
    static uint64_t s_serial = 0;
    liveBoxes()[this] = ++s_serial;
    // Set before the layout is loaded, because any size change runs updateSize, which reads it.
    m_gap = 0;
    loadFromFile(this, "ui/common/editbox.xml");
    onTextChanged = [](const std::string&) {};
    // Null when the layout has no such label; the text functions check for that.
    m_label = dynamic_cast<qv::LabelTTF*>(NodeUtil::FindChild(this, "lb"));
    NodeUtil::ChildCallback(this, "menu/bt", [this](qv::MenuItem*) { onTouched(); }, false);
    updateSize();
    return true;
}

void EditBox::onTouched() {
    // The pointer serves as a lookup key and is used as an object only after isLive has confirmed
    // it.
    const EditBox* self = this;
    const uint64_t serial = liveBoxes()[this];
    ShowMessageBox(
        m_title, getString(),
        [self, serial](int result, const std::string& text) {
            // Only result 0 accepts the text; any other code leaves the box as it was.
            if (result != 0 || !isLive(self, serial)) return;
            auto* box = const_cast<EditBox*>(self);
            // The cast is allowed because create makes the boxes as non-const objects.
            box->setString(text);
            // Called after the label is set, so a handler that calls getString gets the new text.
            if (box->onTextChanged) box->onTextChanged(text);
        },
        m_maxChars);
}

void EditBox::setAnchorPoint(const qv::Vec2& a) {
    // The base class stores the value first, because updateSize reads it back through the getter.
    Node::setAnchorPoint(a);
    updateSize();
}

void EditBox::setContentSize(const qv::Size& s) {
    Node::setContentSize(s);
    updateSize();
}

void EditBox::setString(const std::string& text) {
    if (m_label) m_label->setString(text);
}

std::string EditBox::getString() const { return m_label ? m_label->getString() : std::string(); }

void EditBox::setEnable(bool enable) {
    // The label is left alone, so a disabled box still shows its text.
    if (qv::Node* bg = NodeUtil::FindChild(this, "bg")) bg->setVisible(enable);
    if (qv::Node* menu = NodeUtil::FindChild(this, "menu")) menu->setVisible(enable);
}

void EditBox::updateSize() {
    const qv::Size s = getContentSize();
    const qv::Vec2 a = getAnchorPoint();
    if (qv::Node* bg = NodeUtil::FindChild(this, "bg")) {
        // With a gap of 5, a box 200 wide gets a background of 190 placed at 5, which leaves 5
        // free on each side. The button below takes the full size, so the gap is part of it.
        bg->setContentSize(qv::Size(s.width - 2 * m_gap, s.height - 2 * m_gap));
        bg->setPosition(m_gap, m_gap);
    }
    if (qv::Node* bt = NodeUtil::FindChild(this, "menu/bt")) bt->setContentSize(s);
    if (qv::Node* lb = NodeUtil::FindChild(this, "lb")) {
        // The label is pinned by the box's own anchor: 0.5, 0.5 in a box of 200 by 40 puts its
        // centre at 100, 20, while an x of 0 lines it up with the left edge.
        lb->setPosition(s.width * a.x, s.height * a.y);
        lb->setAnchorPoint(a);
    }
}

void EditBox::ShowMessageBox(const std::string& title, const std::string& text, ResultCallback callback,
                             size_t maxChars) {
    // There is one slot for all boxes, so the answer goes to the latest request. It is filled
    // before the dialog opens, in case the answer comes at once.
    pending().set(std::move(callback));
#ifdef __ANDROID__
    // The phone's dialog knows no limit; the caller checks what comes back.
    (void)maxChars;
    qv::PlatformBridge::inst().callStatic("com/ferngate/AEL/EditBox", "ShowMessageBox", {title, text});
#else
    qv::PlatformDialogs::showTextEntry(
        title, text, [](int result, const std::string& t) { PostResult(result, t); }, maxChars);
#endif
}

void EditBox::PostResult(int result, const std::string& text) {
    pending().post(result, text);
}

void EditBox::DeliverResult(int result, const std::string& text) {
    pending().deliver(result, text);
}

qv::Node* EditBoxFromXml(AEL::AEXml* element) {
    EditBox* box = EditBox::create();
    // Without an element the box keeps what its own layout gave it.
    if (!element) return box;
    if (qv::LabelTTF* label = box->getLabel()) {
        label->setString(NodeUtil::ConvertString(element->getAttrValue("text")));
        label->setFontName(labelFontFromXml(element));
        label->setFontSize(labelFontSizeFromXml(element));
        label->setDimensions(qv::Size());
        label->setVerticalAlignment(qv::TextVAlign::Top);
        label->setColor(labelColorFromXml(element));
        // A plain cast, so the numbers AlignmentFromXml returns must match the values of
        // TextHAlign.
        label->setHorizontalAlignment(static_cast<qv::TextHAlign>(AlignmentFromXml(element)));
        applyLabelOutline(label, element);
    }
    box->setTitle(NodeUtil::ConvertString(element->getAttrValue("title")));
    box->setEnable(element->getAttrValue<bool>("enable", true));
    box->setGap(element->getAttrValue<float>("gap", 0.0f));
    return box;
}

// Registers the builder at start-up, so that layouts can name "EditBox".
int g_tempCreatorEditBox = registerNodeCreator("EditBox", EditBoxFromXml);

#ifdef __ANDROID__
extern "C" JNIEXPORT void JNICALL Java_com_ferngate_AEL_EditBox_OnResult(JNIEnv* env, jclass, jint result,
                                                                          jstring text) {
    std::string utf8;
    int code = static_cast<int>(result);
    // GetStringUTFChars can fail and return null, which is handled like a missing string.
    const char* chars = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (chars) {
        // Copied before the release, after which `chars` is no longer valid.
        utf8 = chars;
        env->ReleaseStringUTFChars(text, chars);
    } else if (code == 0) {
        code = 1;  // an unreadable text must not replace the box's text: count it as cancelled
    }
    // Only queues the answer; the box itself is not touched on the calling thread.
    EditBox::PostResult(code, utf8);
}
#endif
