#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item that shows one of three image nodes: the normal one, the selected one while pressed
// and the disabled one while disabled. Any node can be an image, and one node may serve for
// several looks. A missing selected or disabled image falls back to the normal one.
//
// The images are children at (0, 0) with anchor (0, 0); the item's content size is the normal
// image's content size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler handler);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler handler);
    // Named apart from the target forms, so a null handler is never taken for an image.
    static MenuItemSprite* createWithCallback(Node* normal, Node* selected, Node* disabled,
                                              MenuCallback callback);
    static MenuItemSprite* createWithCallback(Node* normal, Node* selected, MenuCallback callback);

    bool initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler handler);
    bool initWithImages(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    // Replacing an image removes the old one (with cleanup) unless another look still uses it.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selected; }
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    // Shows the image of the current state and hides the others.
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image);

    // Children of this item (the child list holds the references).
    Node* m_normal = nullptr;
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace engine
