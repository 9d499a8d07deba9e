#pragma once

#include <string>

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
}
class Cmd;
class ZombieTextBox;

// The popup in which the player types a name of up to 5 characters. Without an account it
// registers first; then it renames the player on the server and closes through the hub.
class NameLayer : public UILayer {
public:
    static constexpr int NAME_LENGTH = 5;

    static NameLayer* create();
    bool init() override;

    void closeCallback(engine::Ref* sender);
    void okCallback(engine::Ref* sender);
    // The batch after the registration: the rename.
    void sendChangeName();
    void registerNetworkCallback(Cmd* cmd);
    void changeNameNetworkCallback(Cmd* cmd);

    ZombieTextBox* getNameBox() const { return m_nameBox; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }
    engine::MenuItem* getOKButton() const { return m_okButton; }
    // The name the popup sends and stores.
    const std::string& getNameToSend() const { return m_name; }

private:
    bool addChildItems();

    ZombieTextBox* m_nameBox = nullptr;  // children of this popup
    engine::MenuItem* m_closeButton = nullptr;
    engine::MenuItem* m_okButton = nullptr;
    std::string m_name;
};
