#pragma once

#include "frame/BlockLayer.h"

class MenuButton;

// The hub: it claims every touch and consumes the Back key, so nothing below it sees either. For
// now it shows the game's title and four buttons: one starts the battle of the first mission on
// the world map, one opens a message dialog over it, one switches the music, one starts and stops
// a heart beat (a sound repeated every 3.5 s). The menu music starts when the hub enters the
// scene. The live hub is GameData::s_backgroundLayer.
class BackgroundLayer : public BlockLayer {
public:
    static constexpr float BUTTON_WIDTH = 300.f;
    static constexpr float BUTTON_HEIGHT = 64.f;
    static constexpr float TITLE_SIZE = 56.f;

    static BackgroundLayer* create();

    ~BackgroundLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Refreshes the money shown after a purchase or an offer-wall reward; the hub shows none yet.
    void onBuySuccess() {}

    MenuButton* getBattleButton() const { return m_battleButton; }
    MenuButton* getMessageButton() const { return m_messageButton; }
    MenuButton* getMusicButton() const { return m_musicButton; }
    MenuButton* getHeartBeatButton() const { return m_heartBeatButton; }

private:
    bool addChildItems();
    void layout();
    // What the briefing and the loadout do for the first listed mission, then the battle.
    void startBattle();
    void showMessage();
    void switchMusic();
    void switchHeartBeat();
    void updateCaptions();

    engine::Node* m_title = nullptr;  // children
    MenuButton* m_battleButton = nullptr;
    MenuButton* m_messageButton = nullptr;
    MenuButton* m_musicButton = nullptr;
    MenuButton* m_heartBeatButton = nullptr;
    bool m_heartBeating = false;
};
