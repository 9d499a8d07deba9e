#pragma once

#include <string>
#include <vector>

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Node;
}  // namespace engine

// A framed box with one text and an OK button that closes it; Back does what OK does. It covers
// the whole screen without darkening it, so nothing beneath takes touches while it is up. The
// network error boxes derive from it and change the buttons and what they do.
class UIMessageBox : public UILayer {
public:
    static constexpr float BACK_FRAME_SCALE = 1.17f;
    static constexpr float TEXT_SCALE = 0.855f;

    static UIMessageBox* create();
    bool init() override;

    // Sets the text, shown at TEXT_SCALE.
    void setContentText(const std::string& text);
    engine::LabelBMFont* getTextLabel() const { return m_textLabel; }
    engine::Node* getBackFrame() const { return m_backFrame; }
    // The buttons, in the order they were made (OK or retry first).
    const std::vector<engine::MenuItem*>& getButtons() const { return m_buttons; }

    // Tells the network dispatcher, which drops the failed batch of a box that goes unanswered.
    void onExit() override;
    bool onKeyBackClicked() override;
    virtual void initOKButton();
    virtual void okCallback(engine::Ref* sender);

protected:
    // The parent of the box's buttons: the back frame, or the box when the frame's picture is missing.
    engine::Node* buttonParent();
    // A button of the "btn_accept_bg.png" picture with a localised caption, placed on the frame's
    // bottom centre plus the offset, and registered.
    engine::MenuItem* addCaptionButton(const char* captionKey, float scale, float dx, float dy,
                                       engine::SEL_MenuHandler handler);
    // A green button with an icon, placed and registered the same way.
    engine::MenuItem* addIconButton(const char* icon, float dx, float dy, engine::SEL_MenuHandler handler);
    // Removes the box (it stays alive until the end of the frame).
    void close();

private:
    engine::Node* m_backFrame = nullptr;  // children of this box
    engine::LabelBMFont* m_textLabel = nullptr;
    std::vector<engine::MenuItem*> m_buttons;
};
