#pragma once

#include <string>

#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
}  // namespace engine
class ScaleMenuItemSprite;

// A yes/no question with OK and Cancel buttons that calls members of the layer that opened it.
// The opener calls setParameters, adds the dialog to its own layer and centres it. A full-screen
// layer, so nothing beneath it gets touches while it is up.
//
// Either button plays the click, calls its member (when both target and member are set) and
// closes the dialog; Cancel on the quit question leaves it up for its owner to close. The Back key
// does what Cancel does. The content is built the first time the dialog enters the scene and pops
// in from 0.6 of its size on every entry.
class SimpleQuestionDlg : public Layer {
public:
    static constexpr float POP_START_SCALE = 0.6f;
    static constexpr float POP_DURATION = 0.15f;

    static SimpleQuestionDlg* create();

    // `target` is not retained; either member may be null.
    void setParameters(Layer* target, engine::SEL_CallFunc okMember, engine::SEL_CallFunc cancelMember,
                       const std::string& text);

    void onEnter() override;
    bool onKeyBackClicked() override;

    virtual void initOKButton();
    virtual void okButtonCallBack(engine::Ref* sender);
    virtual void initCancelButton();
    void cancelButtonCallBack(engine::Ref* sender);

    engine::Node* getBackFrame() const { return m_backFrame; }
    engine::LabelBMFont* getQuestionLabel() const { return m_questionLabel; }
    ScaleMenuItemSprite* getOKButton() const { return m_okButton; }
    ScaleMenuItemSprite* getCancelButton() const { return m_cancelButton; }
    const std::string& getQuestionText() const { return m_questionText; }

private:
    void buildContent();
    ScaleMenuItemSprite* makeButton(engine::SEL_MenuHandler handler, const char* textKey);

    // Children of this dialog's tree.
    engine::Node* m_backFrame = nullptr;
    engine::LabelBMFont* m_questionLabel = nullptr;
    Layer* m_target = nullptr;
    engine::SEL_CallFunc m_okMember = nullptr;
    engine::SEL_CallFunc m_cancelMember = nullptr;
    ScaleMenuItemSprite* m_okButton = nullptr;
    ScaleMenuItemSprite* m_cancelButton = nullptr;
    std::string m_questionText;
    bool m_built = false;
};
