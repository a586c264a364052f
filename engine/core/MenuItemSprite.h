#pragma once
// A menu item shown by up to three images (any nodes): normal, selected
// and disabled. A missing selected image shows the normal one; a missing
// disabled image shows the normal one. The item takes the normal image's
// content size; the images sit at the item's origin, anchored bottom-left.

#include "engine/core/MenuItem.h"

namespace qv {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback cb = nullptr);

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }
    void setNormalImage(Node* n);
    void setSelectedImage(Node* n);
    void setDisabledImage(Node* n);

    void setEnabled(bool on) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Node*& slot, Node* n);
    void updateImages();

    Node* m_normal = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace qv
