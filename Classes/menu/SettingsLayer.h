#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
}
class SwitchButton;

// The settings popup: three switches for sound, music and notifications. A tap turns the setting
// over and stores it at once; a switch shows its selected ("off") picture exactly while its
// setting is off. The back button and the Back key close it.
class SettingsLayer : public UILayer {
public:
    static constexpr float FRAME_SCALE = 1.17f;
    static constexpr float PANEL_SCALE = 0.8679245f;

    static SettingsLayer* create();
    bool init() override;

    bool onKeyBackClicked() override;

    SwitchButton* getSoundSwitch() const { return m_soundSwitch; }
    SwitchButton* getMusicSwitch() const { return m_musicSwitch; }
    SwitchButton* getNotificationSwitch() const { return m_notificationSwitch; }
    engine::MenuItem* getBackButton() const { return m_backButton; }

private:
    bool addChildItems();
    engine::Node* addPanel(engine::Node* frame, const char* captionKey, bool off,
                           engine::SEL_MenuHandler handler, SwitchButton*& out);
    void soundCallback(engine::Ref* sender);
    void musicCallback(engine::Ref* sender);
    void notificationCallback(engine::Ref* sender);
    void backCallback(engine::Ref* sender);

    // Children.
    SwitchButton* m_soundSwitch = nullptr;
    SwitchButton* m_musicSwitch = nullptr;
    SwitchButton* m_notificationSwitch = nullptr;
    engine::MenuItem* m_backButton = nullptr;
};
