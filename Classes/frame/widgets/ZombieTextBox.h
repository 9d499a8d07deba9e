#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "frame/Layer.h"

// The one-line text field of the menu screens: a framed background with the engine's edit box on
// it, which opens the text input when tapped. The owning screen may be told when editing begins and
// whenever the text changes, and may have the text wiped each time editing ends.
//
// Configure with the setters, then call `createTextBox()` once. Through the layer stack the text
// box claims exactly the touches that its edit box takes, so a touch elsewhere on it reaches the
// layers beneath.
class ZombieTextBox : public Layer, public engine::EditBoxDelegate {
public:
    static constexpr float DEFAULT_EDIT_BOX_WIDTH = 380.f;
    static constexpr float DEFAULT_EDIT_BOX_HEIGHT = 60.f;
    static constexpr float DEFAULT_BOX_BG_HEIGHT = 180.f;
    static constexpr int DEFAULT_MAX_LENGTH = 10;

    static ZombieTextBox* create();
    bool init() override;

    // --- before createTextBox -------------------------------------------------------------------
    void setBoxBg(engine::Scale9Sprite* background) { m_boxBg.reset(background); }
    void setTextEditBg(engine::Scale9Sprite* background) { m_textEditBg.reset(background); }
    void setEditBoxBgSize(const engine::Size& size) { m_boxBgSize = size; }
    void setEditBoxSize(const engine::Size& size) { m_editBoxSize = size; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }

    // Builds the background and the edit box (a second call does nothing).
    void createTextBox();
    void initBackground();
    void initEditBox();

    // --- after createTextBox --------------------------------------------------------------------
    std::string getEditBoxText() const;
    void setEditBoxText(const std::string& text);
    void setPlaceHolder(const std::string& text);
    // The edit box's content size.
    engine::Size getEditBoxSize() const;
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::Scale9Sprite* getBoxBg() const { return m_boxBg.get(); }

    // --- any time -------------------------------------------------------------------------------
    // Members of `target` (not retained), which both callbacks share; the changed text is read
    // with getEditBoxText().
    void setEditBoxEditBeginFunc(engine::SEL_CallFunc member, Layer* target);
    void setEditBoxTextChangedFunc(engine::SEL_CallFunc member, Layer* target);
    // Wipe the text each time editing ends.
    void setEditBoxEmpty(bool clearOnEnd) { m_clearOnEnd = clearOnEnd; }

    // --- edit box delegate ----------------------------------------------------------------------
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // --- touches from the layer stack -----------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    ~ZombieTextBox() override;

private:
    engine::RefPtr<engine::EditBox> m_editBox;  // a child once made
    engine::RefPtr<engine::Scale9Sprite> m_boxBg;
    engine::RefPtr<engine::Scale9Sprite> m_textEditBg;
    engine::Size m_editBoxSize;
    engine::Size m_boxBgSize;
    int m_maxLength = 0;
    engine::SEL_CallFunc m_editBeginFunc = nullptr;
    engine::SEL_CallFunc m_textChangedFunc = nullptr;
    Layer* m_target = nullptr;
    bool m_clearOnEnd = false;
};
