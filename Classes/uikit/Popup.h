#pragma once
// A popup body hung below a frame loaded from a style layout
// ("ui/common/popupstyle_block.xml"), attached to the running screen (its
// child of tag 0) and detached with a short shrink.

#include "engine/core/Node.h"

class Popup : public qv::Node {
public:
    class Head;

    static Popup* create();

    // Adds the head as a child of the running screen's child of tag 0.
    void attatch();
    // The head leaves after 0.1 s; the body shrinks to 0 meanwhile.
    void detatch();

    Head* getHead() const { return m_head; }

protected:
    Popup() = default;

private:
    friend class Head;
    Head* m_head = nullptr;  // not owned: the head owns the body
};

class Popup::Head : public qv::Node {
public:
    static Head* create();
    virtual bool init();

    // Empties the style node and loads the style layout into it. Only one
    // style exists; the number is not read.
    void setStyle(int style);
    // Replaces the carried popup and links the two both ways.
    void setBase(Popup* popup);

    qv::Node* getStyleNode() const { return m_style; }
    Popup* getPopup() const { return m_popup; }

protected:
    Head() = default;

private:
    qv::Node* m_style = nullptr;  // a child
    Popup* m_popup = nullptr;     // a child
};
