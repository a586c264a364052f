#pragma once
// A text box: shows a label and, when touched, asks the platform for a
// text-entry dialog; the entered text comes back asynchronously. Its layout
// "ui/common/editbox.xml" provides "bg" (a resizable background), "lb" (a
// text label), "menu" and "menu/bt" (the touch area).
//
// One text-entry callback is pending for the whole process: each
// ShowMessageBox replaces the one before. Result 0 means the text was
// accepted; anything else is a cancellation. A box destroyed while its
// dialog is open ignores the late answer.

#include <cstddef>
#include <functional>
#include <string>

#include "ael/AEXml.h"
#include "engine/core/Node.h"
#include "engine/core/TextHolder.h"

namespace qv {
class LabelTTF;
}

class EditBox : public qv::Node, public qv::TextHolder {
public:
    using ResultCallback = std::function<void(int result, const std::string& text)>;

    static EditBox* create();
    ~EditBox() override;

    void setAnchorPoint(const qv::Vec2& a) override;
    void setContentSize(const qv::Size& s) override;
    virtual bool init();
    // Without a label "lb" (a layout error) setString does nothing and
    // getString gives "".
    void setString(const std::string& text) override;
    std::string getString() const override;

    // Shows or hides "bg" and "menu"; the label stays.
    void setEnable(bool enable);
    void updateSize();

    void setTitle(const std::string& title) { m_title = title; }
    const std::string& getTitle() const { return m_title; }
    // The most characters the entry takes while typing; 0: the platform's
    // own limit.
    void setMaxChars(size_t chars) { m_maxChars = chars; }
    size_t getMaxChars() const { return m_maxChars; }
    void setGap(float gap) { m_gap = gap; }
    qv::LabelTTF* getLabel() const { return m_label; }

    // Called with the new text after the dialog accepted it.
    std::function<void(const std::string&)> onTextChanged;

    // Stores the pending callback and asks the platform for the dialog,
    // which opens with `text` selected and takes at most maxChars characters
    // (0: no limit of the caller's own).
    static void ShowMessageBox(const std::string& title, const std::string& text, ResultCallback callback,
                               size_t maxChars = 0);
    // Any thread: queues a call of the pending callback for the frame thread.
    static void PostResult(int result, const std::string& text);
    // Frame thread: calls the pending callback, if any.
    static void DeliverResult(int result, const std::string& text);

protected:
    EditBox() = default;

private:
    void onTouched();

    std::string m_title;
    size_t m_maxChars = 0;
    qv::LabelTTF* m_label = nullptr;  // a child; not owned
    float m_gap = 0;
};

// "text", "font", "fontSize", "scaleF", "align", "color", "outline",
// "colorO" as for "Label"; "title", "enable", "gap".
qv::Node* EditBoxFromXml(AEL::AEXml* element);
