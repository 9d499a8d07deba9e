#pragma once

#include <string>
#include <vector>

#include "frame/UILayer.h"

class BackgroundLayer;
class MenuButton;

// A hub panel or dialog whose own screen is not built yet: its class name on a plate and one
// button that closes it through the hub (on a full panel it is the Back button). The named
// classes derive from it with the members the hub calls, which only note the call, so the hub
// stays as it is when the real screens replace them.
class StandInPanel : public UILayer {
public:
    enum class Kind { FULL, POPUP };
    using HubCall = void (BackgroundLayer::*)();

    static constexpr float NAME_SIZE = 30.f;
    static constexpr float BUTTON_WIDTH = 200.f;
    static constexpr float BUTTON_HEIGHT = 56.f;

    const std::string& getPanelName() const { return m_name; }
    Kind getKind() const { return m_kind; }
    MenuButton* getCloseButton() const { return m_closeButton; }
    // The members the hub called, in order ("showGun 3").
    const std::vector<std::string>& getCalls() const { return m_calls; }
    bool wasCalled(const std::string& call) const;

protected:
    bool initStandIn(const std::string& name, Kind kind, HubCall close);
    void note(const std::string& call) { m_calls.push_back(call); }
    // The hub this panel belongs to: its parent, else the live hub.
    BackgroundLayer* hub() const;
    // Adds a second captioned button below the close button.
    MenuButton* addButton(const std::string& caption, std::function<void()> onPress);
    engine::Node* getPlate() const { return m_plate; }

private:
    std::string m_name;
    Kind m_kind = Kind::POPUP;
    std::vector<std::string> m_calls;
    engine::Node* m_plate = nullptr;  // children
    MenuButton* m_closeButton = nullptr;
    int m_buttonCount = 0;
};
