#pragma once

#include "engine/ui/MenuItem.h"

// A two-state switch (sound, music, notifications): a plain button showing its normal image or its
// selected image. Pressing it changes nothing on screen; its owner's handler flips it with
// `setSelected(!getSelected())` and acts on the new state. The images are its children.
class SwitchButton : public engine::MenuItem {
public:
    // Content size = the normal image's; either image may be null.
    static SwitchButton* createWithSpriteFrame(engine::Node* normal, engine::Node* selected,
                                               engine::Ref* target, engine::SEL_MenuHandler handler);

    // These take and return image nodes, whatever the names say. Setting one adds the node as a
    // child at (0, 0) with anchor (0, 0) and removes the previous one; null keeps the previous one.
    virtual engine::Node* getNormalSpriteFrame() const { return m_normal; }
    virtual void setNormalSpriteFrame(engine::Node* node);
    virtual engine::Node* getSelectedSpriteFrame() const { return m_selectedImage; }
    virtual void setSelectedSpriteFrame(engine::Node* node);

    void setSelected(bool selected);
    bool getSelected() const { return m_on; }

private:
    void replaceImage(engine::Node*& slot, engine::Node* node, bool visible);

    engine::Node* m_normal = nullptr;         // a child
    engine::Node* m_selectedImage = nullptr;  // a child
    bool m_on = false;
};
