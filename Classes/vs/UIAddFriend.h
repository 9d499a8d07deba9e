#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
}
class Cmd;
class ZombieTextBox;

// The popup in which the player types another player's id and sends a friend request; each
// answer is shown in a message box over it, and it stays open for another try.
class UIAddFriend : public UILayer {
public:
    static constexpr int ID_LENGTH = 9;

    static UIAddFriend* create();
    bool init() override;
    void onEnter() override;
    bool onKeyBackClicked() override;

    void addBtnCallBack(engine::Ref* sender);
    void addFriendNetworkCallback(Cmd* cmd);
    void closeBtnCallBack(engine::Ref* sender);

    // The message key for an answer's error number ("" for one it has no text for).
    static const char* messageKey(int errorNO);

    ZombieTextBox* getTextBox() const { return m_textBox; }
    engine::MenuItem* getAddButton() const { return m_addButton; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

private:
    void buildContent();

    bool m_built = false;
    ZombieTextBox* m_textBox = nullptr;  // children of this popup's tree
    engine::MenuItem* m_addButton = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
};
