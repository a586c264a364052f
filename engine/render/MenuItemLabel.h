#pragma once
// A menu item showing a label (any node, usually a LabelTTF). The label
// sits at the item's origin and gives the item its size; a disabled item
// shows its label in the disabled colour.

#include "engine/core/MenuItem.h"

namespace qv {

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback cb = nullptr);

    Node* getLabel() const { return m_label; }
    void setLabel(Node* label);
    void setDisabledColor(const Color3B& c) { m_disabledColor = c; }
    void setEnabled(bool on) override;

private:
    Node* m_label = nullptr;
    Color3B m_disabledColor{126, 126, 126};
    Color3B m_labelColor;
};

}  // namespace qv
