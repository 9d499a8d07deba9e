#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "frame/Layer.h"
#include "frame/SignalTerminal.h"

namespace engine {
class LabelBMFont;
class Scene;
}  // namespace engine
class BattleResult;
class Fog;
class GameBackground;
class GameGun;
class GamePauseLayer;
class GameRevivalLayer;
class ReplayLayer;
class ReportDriver;
class ReportRecorder;
class ShotBullet;
class WalkPathControlSignal;
class ZombieView;

// The battle: the one layer of the battle scene, for one mission or VS battle. It holds the
// world node (the painted background, fog, zombies, objects and bullet marks), the head-up
// display and the gun in the player's hands, and lays the overlays of pause, revival and result
// over them. As terminal 5 of the signal bus (through its listener, from the build of the battle
// to its exit) it turns the battle's signals into what the player sees and into the end of the
// battle. Touches aim (a drag pans the world node under the crosshair) and fire (a finger on the
// gun holds the trigger).
//
// The battle's state is the game data's GameState: READY until the game starts, RUNNING, PAUSED
// (single missions only), WON, OVER (failed or quit; RUNNING again after a revival).
class GameScene : public Layer {
public:
    static constexpr int NO_TOUCH = -999;
    static constexpr int GUIDE_MIN_MOVE_DISTANCE = 20;
    static constexpr int SLOT_COUNT = 2;
    // Draw orders of the scene's children.
    static constexpr int Z_WORLD = 0;
    static constexpr int Z_GUN = 2;
    static constexpr int Z_HUD = 3;
    static constexpr int Z_DOT = 4;
    static constexpr int Z_PAUSE = 7;
    static constexpr int Z_OVERLAY = 8;
    static constexpr int Z_LOADING = 10;
    // The alert's chain of banners.
    static constexpr int ALERT_BANNERS = 3;
    // Where the fogs stand, by scene type; the y also places the gift box and the thrown grenade.
    static const float FOG_X[6];
    static const float FOG_Y[6];

    // Whether the trial-gun box was shown in this battle; cleared when the battle scene goes.
    static inline bool s_hasShowTrialGunBox = false;
    // The replayer of a running VS battle, null otherwise.
    static ReportDriver* m_pReportDriver;
    static ReportDriver* getReportDriver() { return m_pReportDriver; }

    // A new engine scene holding a new battle (null when the battle cannot be made).
    static engine::Scene* scene();
    static GameScene* create();
    // The battle's own sheets: the battle atlas, the replayer's gun sheets in a VS battle, and the
    // battle atlas of each loadout gun.
    static void preloadResourceList(std::vector<std::string>& names);
    // The world map's missions after a win.
    static void createNextMission();

    bool init() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    // Always consumed: the Back key pauses, resumes or does nothing, but never leaves the battle.
    bool onKeyBackClicked() override;
    virtual void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload);

    // Builds the battle once its pictures are loaded (the loading screen calls it).
    void loadGame();
    void onBtnPause(engine::Ref* sender);
    void onBtnResume(engine::Ref* sender);
    void onBtnQuit(engine::Ref* sender);
    void soundSwitchCallback(engine::Ref* sender);
    void musicSwitchCallback(engine::Ref* sender);
    void endSetSensitivity() {}
    // The end banner, or the second story dialogue first.
    void showResult();
    void showResultCallback();
    // The revival offer has closed itself (its result follows through showResult).
    void onRevivalClosed(GameRevivalLayer* revival);
    // The mission result (or the VS result) after the banner, or at once on a quit.
    void showCompleteDlg(engine::Node* node);
    // Stores both loadout guns.
    void saveData();
    // The opponent's time, into the VS result when it is up.
    void showReportTime();
    void addBoughtItem(const std::string& item) { m_boughtItems.push_back(item); }
    void addReviveCount() { ++m_reviveCount; }
    int getGranadeUsedCount() const { return m_grenadesUsed; }
    int getAidUsedCount() const { return m_aidsUsed; }
    int getReviveCount() const { return m_reviveCount; }
    // Removes the node from its parent with clean-up (the end of its actions).
    void endDetach(engine::Node* node);

    // ---- The head-up display: for now one status line ----
    void createUI();
    void createBattleUI();
    void updateHpBar();
    void updateDefBar();
    void updateAmmo();
    void updateHeatBar();
    void updateMissionProcess();
    void updateAidCount();
    void updateGrenadeCount();

    // ---- Gun views and items ----
    void initGunView();
    void attachGunView();
    void createWound(ZombieView*) {}
    void createWound(const engine::Vec2&, int) {}
    void pickupGift() {}
    void showTrialGunBox(ZombieView*) {}
    // Story dialogues and the first tutorial at the game start: none yet.
    void initDialog() {}
    // The grenade tutorial step after an alert: no step is shown yet; the step is no longer due.
    void showGuideGrenade();
    // The VS summary command: not sent yet.
    void sendCmd() {}

    // ---- What the battle shows, for its observers ----
    engine::Node* getWorldNode() const { return m_worldNode; }
    engine::Node* getHudNode() const { return m_hudNode; }
    GameBackground* getBackground() const { return m_background; }
    GameGun* getCurrentGun() const { return m_currentGun; }
    GameGun* getLoadoutGun(int slot) const;
    int getCurrentSlot() const { return m_currentSlot; }
    int getFogCount() const { return static_cast<int>(m_fogs.size()); }
    Fog* getFog(int i) const { return m_fogs[static_cast<std::size_t>(i)]; }
    const engine::Size& getWindowSize() const { return m_windowSize; }
    engine::LabelBMFont* getStatusLine() const { return m_statusLine; }
    GamePauseLayer* getPauseLayer() const { return m_pauseLayer.get(); }
    GameRevivalLayer* getRevivalLayer() const { return m_revivalLayer; }
    engine::Node* getResultCover() const { return m_resultCover; }
    engine::Node* getResultLayer() const { return m_resultLayer; }
    BattleResult* getBattleResult() const { return m_battleResult; }
    bool isVSPauseShown() const { return m_vsPauseShown; }
    bool isVSGameOver() const { return m_vsGameOver; }
    bool isGuideGrenadePending() const { return m_guideGrenadePending; }
    int getFireTouchId() const { return m_fireTouchId; }

protected:
    GameScene();
    ~GameScene() override;

private:
    // Signals of the table that need more than one call.
    void onNewZombie(ZombieView* view);
    void onWalkPath(WalkPathControlSignal* step);
    void onGameStart();
    void onAlert();
    // Both end signals: the state, the gun and the zombies stop; then the revival offer, the
    // trial offer or the result.
    void onBattleEnd(SIGNAL signal);
    // The trial-gun interception in front of the result (no trial gun is offered yet).
    void interceptResult();
    // One banner of the alert's chain after `previous` (null for the first).
    void playAlert(engine::Node* previous);
    // The battle is still being played: a delayed step may act.
    static bool isPlaying();
    void pan(const engine::Vec2& delta);
    bool gunContains(const engine::Vec2& point) const;
    void refreshStatusLine();

    engine::Node* m_worldNode = nullptr;  // children of the scene
    engine::Node* m_hudNode = nullptr;
    engine::RefPtr<GamePauseLayer> m_pauseLayer;
    engine::Vec2 m_touchBegin;
    GameBackground* m_background = nullptr;  // in the world node
    GameGun* m_currentGun = nullptr;
    std::array<GameGun*, SLOT_COUNT> m_loadoutGuns{};  // each retained
    int m_fireTouchId = NO_TOUCH;
    int m_buttonTouchId = NO_TOUCH;
    int m_pressedButton = NO_TOUCH;
    int m_currentSlot = 0;
    engine::Size m_windowSize;
    std::vector<Fog*> m_fogs;                     // in the world node
    engine::LabelBMFont* m_statusLine = nullptr;  // in the HUD node
    engine::Node* m_resultCover = nullptr;
    engine::Node* m_resultLayer = nullptr;
    GameRevivalLayer* m_revivalLayer = nullptr;  // while it is up
    bool m_guideGrenadePending = false;
    bool m_panningBlocked = false;
    int m_grenadesUsed = 0;
    int m_aidsUsed = 0;
    int m_reviveCount = 0;
    // Once the result flow has begun it is not begun again by a later end signal.
    bool m_resultStarted = false;
    ReportRecorder* m_recorder = nullptr;  // retained, VS battles only
    ReplayLayer* m_replayLayer = nullptr;
    BattleResult* m_battleResult = nullptr;
    bool m_vsPauseShown = false;
    bool m_vsGameOver = false;
    std::vector<std::string> m_boughtItems;
    // The battle's status: hit points, armour, ammunition, heat and progress.
    std::string m_hpText;
    std::string m_armourText;
    std::string m_ammoText;
    std::string m_heatText;
    std::string m_progressText;
    bool m_reloading = false;
};
