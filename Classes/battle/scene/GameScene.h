#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <memory>

#include "engine/base/RefPtr.h"
#include "frame/Layer.h"
#include "frame/SignalTerminal.h"
#include "menu/guide/GuideGameType.h"

namespace engine {
class LabelBMFont;
class LayerColor;
class Scale9Sprite;
class Scene;
class Sprite;
}  // namespace engine
class BasicReport;
class BattleResult;
class Cmd;
class GameGuideLayer;
class GameTrialLayer;
class GraySprite;
class GunData;
class ScissorNode;
class SumariseCmd;
struct SumariseCmdInput;
class TripleBar;
class Fog;
class GameBackground;
class GameGun;
class GamePauseLayer;
class GameRevivalLayer;
class ReplayLayer;
class ReportDriver;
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
    static constexpr int Z_WOUND = 5;  // wounds and the dying frame
    static constexpr int Z_TRIAL = 6;  // the trial offer and story dialogues
    static constexpr int Z_PAUSE = 7;  // the pause overlay and the in-battle purchase
    static constexpr int Z_OVERLAY = 8;
    static constexpr int Z_GUIDE = 9;
    static constexpr int Z_LOADING = 10;
    // The head-up display's buttons, by tag.
    enum HudButton {
        BTN_PAUSE = 0,
        BTN_AID,
        BTN_GRENADE,
        BTN_BUY_CLIP,
        BTN_SWITCH,
        BTN_RELOAD,
        BTN_COOLDOWN,
        HUD_BUTTON_COUNT,
    };
    static constexpr int MISSION_ICON_TAG = 1000;
    static constexpr int RELOAD_PIPS = 20;
    static constexpr int BUFF_ICONS = 5;
    // The heat fill's height at 100 %.
    static constexpr float HEAT_FULL_HEIGHT = 444.f;
    // The dying frame's flash.
    static constexpr int DYING_FLASH_TAG = 1;
    static constexpr float PRESSED_SCALE = 0.8f;
    // The trial gun's rounds in all.
    static constexpr int TRIAL_ROUNDS = 188;
    // What a gift of each type gives.
    static const int GIFT_AMOUNT[9];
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
    // After a tap on the mission result: the level-up reward, or the gun recommendation, popping
    // in where the result was.
    void showRewardLayer();
    void showRecommendLayer();
    // The trial-gun interception in front of the result (a declined revival, a cancelled
    // purchase of it, the end of a battle): with a trial gun in hand the offer to buy it opens
    // first, and its close goes on to the result.
    void interceptResult();
    // Stores both loadout guns.
    void saveData();
    // The opponent's time, into the VS result when it is up.
    void showReportTime();
    void addBoughtItem(const std::string& item) { m_boughtItems.push_back(item); }
    const std::vector<std::string>& getBoughtItems() const { return m_boughtItems; }
    void addReviveCount() { ++m_reviveCount; }
    int getGranadeUsedCount() const { return m_grenadesUsed; }
    int getAidUsedCount() const { return m_aidsUsed; }
    int getReviveCount() const { return m_reviveCount; }
    // Removes the node from its parent with clean-up (the end of its actions).
    void endDetach(engine::Node* node);

    // ---- The head-up display ----
    void createUI();
    void createBattleUI();
    void updateHpBar();
    void updateDefBar();
    void updateAmmo();
    void updateHeatBar();
    void updateMissionProcess();
    void updateAidCount();
    void updateGrenadeCount();
    void updateReloading(float dt);

    // ---- Gun views and items ----
    void initGunView();
    void attachGunView();
    void onBtnAid(engine::Ref* sender);
    void onGrenade(engine::Ref* sender);
    void onBuyClip(engine::Ref* sender);
    void onBtnSwitch(engine::Ref* sender);
    void onReloadBtn(engine::Ref* sender);
    void onCooldown(engine::Ref* sender);
    void cooldownCallback();
    void pickupGift();
    void showTrialGunBox(ZombieView* view);
    // The trial gun a gift box gives now, or null (the rules of the trial offer).
    GunData* getTrialGunGunData();
    // The in-battle purchase of first-aid kits (0) or grenades (1).
    void showBuyLayer(int category);
    void showTrialLayer(engine::Node* node, int type);
    void hideTrialLayer();
    void equipTrialGun();
    void unequipTrialGun();
    void equpTrialGunFormally();
    void createWound(ZombieView* view);
    void createWound(const engine::Vec2& point, int type);

    // ---- Tutorial and story dialogues ----
    void createGuide();
    void showGuide();
    void finishGuide();
    void pauseGuide();
    void finishGuideOverheat() { pauseGuide(); }
    void resumeGuide();
    void showGuideAid();
    void showGuideOverheat();
    void showGuideGrenade();
    void showGuideShotHead();
    void showGuideBox();
    void initDialog();
    void startDialog(int index, bool second);
    void endDialog();
    bool hasZombieRace(int race) const;
    bool hasZombieType(int type) const;
    // The host has cleared itself: the scene forgets it when it is the one it holds.
    void onGuideCleared(GameGuideLayer* host);

    // ---- The VS summary ----
    void sendCmd();
    void networkCallback(Cmd* command);
    // The summary's rewards (mission_cash, mission_gold, mission_exp) for these numbers.
    struct SummaryRewards {
        int cash = 0;
        int gold = 0;
        int exp = 0;
    };
    static SummaryRewards summaryRewards(int vipLevel, bool won, int missionExp, int killExp, int killReward,
                                         int headShotReward, bool cashBuff, bool expBuff);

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
    engine::Sprite* getHudButton(int tag) const;
    TripleBar* getHpBar() const { return m_hpBar; }
    TripleBar* getArmourBar() const { return m_armourBar; }
    TripleBar* getOpponentHpBar() const { return m_opponentHpBar; }
    TripleBar* getOpponentArmourBar() const { return m_opponentArmourBar; }
    TripleBar* getBossBar() const { return m_bossBar; }
    engine::Scale9Sprite* getDyingFrame() const { return m_dyingFrame; }
    const std::vector<engine::Sprite*>& getBuffIcons() const { return m_buffIcons; }
    engine::LabelBMFont* getProgressLabel() const { return m_progressLabel; }
    engine::LabelBMFont* getRescueTotalLabel() const { return m_rescueTotalLabel; }
    engine::LabelBMFont* getMagazineLabel() const { return m_magazineLabel; }
    engine::LabelBMFont* getReserveLabel() const { return m_reserveLabel; }
    engine::LabelBMFont* getAidLabel() const { return m_aidLabel; }
    engine::LabelBMFont* getGrenadeLabel() const { return m_grenadeLabel; }
    engine::Sprite* getReloadPip(int i) const { return m_reloadPips[static_cast<std::size_t>(i)]; }
    engine::LayerColor* getHeatFill() const { return m_heatFill; }
    engine::Scale9Sprite* getHeatCover() const { return m_heatCover; }
    engine::Sprite* getHeatBackground() const { return m_heatBackground; }
    GraySprite* getGreyedClip() const { return m_greyedClip; }
    engine::Sprite* getMissionIcon() const { return m_missionIcon; }
    bool isTrialGunInHand() const;
    GameGun* getTrialGun() const { return m_trialGun.get(); }
    GameTrialLayer* getTrialLayer() const { return m_trialLayer; }
    bool isTrialTakenForReal() const { return m_trialTakenForReal; }
    int getMagazinesBought(int slot) const { return m_magazinesBought[static_cast<std::size_t>(slot)]; }
    int getCooldownsDone(int slot) const { return m_cooldownsDone[static_cast<std::size_t>(slot)]; }
    const std::map<std::string, int>& getGiftCounters() const { return m_giftCounters; }
    GameGuideLayer* getGuideHost() const { return m_guideHost.get(); }
    bool isGuideMode() const { return m_guideMode; }
    bool isWaitingForFirstZombie() const { return m_waitFirstZombie; }
    bool isAimDone() const { return m_aimDone; }
    bool isPanningBlocked() const { return m_panningBlocked; }
    int getFirstDialog() const { return m_firstDialog; }
    int getSecondDialog() const { return m_secondDialog; }
    bool isBossDialog() const { return m_bossDialog; }
    SumariseCmd* getSummaryCmd() const { return m_summaryCmd; }
    const SumariseCmdInput* getSummaryInput() const { return m_summaryInput.get(); }
    int getPressedButton() const { return m_pressedButton; }
    GamePauseLayer* getPauseLayer() const { return m_pauseLayer.get(); }
    GameRevivalLayer* getRevivalLayer() const { return m_revivalLayer; }
    engine::Node* getResultCover() const { return m_resultCover; }
    engine::Node* getResultLayer() const { return m_resultLayer; }
    // The level-up reward or the gun recommendation once the result has made way for it.
    engine::Node* getPopupAfterResult() const { return m_popupAfterResult; }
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
    // The lesson's fire step ends at the first change of the ammunition.
    void onGuideAmmoChanged();
    void onWalkPath(WalkPathControlSignal* step);
    void onGameStart();
    void onAlert();
    // Both end signals: the state, the gun and the zombies stop; then the revival offer, the
    // trial offer or the result.
    void onBattleEnd(SIGNAL signal);
    // The pause overlay over the battle, covering the window.
    void addPauseLayer();
    // One banner of the alert's chain after `previous` (null for the first).
    void playAlert(engine::Node* previous);
    // The battle is still being played: a delayed step may act.
    static bool isPlaying();
    void pan(const engine::Vec2& delta);
    void countGuideDrag(const engine::Vec2& delta);
    // The node's window rectangle: local (0, 0) to its content size's corner.
    static engine::Rect windowRect(const engine::Node* node);
    // The button's window rectangle without its pressed scale.
    static engine::Rect releaseRect(const engine::Node* button);
    void onHudButton(int tag, engine::Node* button);
    // The HUD pieces of both builders.
    engine::Sprite* makeHudButton(int tag, const char* frame, float width, float height,
                                  const engine::Vec2& at);
    void makeItemIcon(engine::Sprite* button, const char* icon);
    engine::LabelBMFont* makeCountLabel(engine::Sprite* button, const char* text);
    void makeBuffIcons(float scale, float x0, float step, float y);
    void makeAmmoPanel();
    void makeHeatBar(float height, float coverBottom);
    void makeDyingFrame();
    // The dying frame's alpha between flashes: the red edge that stays below half hit points.
    int dyingFrameRest() const;
    void settleDyingFrame();
    TripleBar* makeBar(engine::Node* panel, const char* frame, const engine::Vec2& anchor);
    // A cash price floating up from the point in the HUD node.
    void floatPrice(int price, const engine::Vec2& at);
    // The cooldown button leaves, back at the place it slides in from.
    void hideCooldownButton();
    // The cooldown button slides away, then cooldownCallback.
    void slideCooldownAway();
    // Takes the current gun view off the screen.
    void detachGunView();
    // The buy-magazine and switch buttons come back, the greyed marker goes.
    void showLoadoutButtons();
    // A new tutorial host at z-order 9 over the battle.
    GameGuideLayer* makeGuideHost();
    // A later tutorial step of its own host, the zombies frozen and the gun quiet.
    void showExtraGuide(GuideGameType type);
    // Runs the call after the delay unless the battle is no longer running by then.
    void afterWhileRunning(float delay, std::function<void()> call);
    void giveGift(int type, std::string& picture, float& pictureScale, int& amount);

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
    std::vector<Fog*> m_fogs;  // in the world node
    // The head-up display (children of the HUD node, the dying frame of the scene).
    std::array<engine::Sprite*, HUD_BUTTON_COUNT> m_hudButtons{};
    TripleBar* m_hpBar = nullptr;
    TripleBar* m_armourBar = nullptr;
    TripleBar* m_opponentHpBar = nullptr;
    TripleBar* m_opponentArmourBar = nullptr;
    engine::Scale9Sprite* m_dyingFrame = nullptr;
    std::vector<engine::Sprite*> m_buffIcons;
    TripleBar* m_bossBar = nullptr;
    engine::Sprite* m_missionIcon = nullptr;
    engine::LabelBMFont* m_progressLabel = nullptr;
    engine::LabelBMFont* m_rescueTotalLabel = nullptr;
    engine::LabelBMFont* m_magazineLabel = nullptr;
    engine::LabelBMFont* m_reserveLabel = nullptr;
    engine::LabelBMFont* m_aidLabel = nullptr;
    engine::LabelBMFont* m_grenadeLabel = nullptr;
    std::array<engine::Sprite*, RELOAD_PIPS> m_reloadPips{};
    engine::Sprite* m_ammoPanel = nullptr;
    ScissorNode* m_progressClip = nullptr;
    engine::Sprite* m_heatBackground = nullptr;
    engine::LayerColor* m_heatFill = nullptr;
    engine::Scale9Sprite* m_heatCover = nullptr;
    GraySprite* m_greyedClip = nullptr;
    float m_reloadElapsed = 0.f;
    engine::Node* m_resultCover = nullptr;
    engine::Node* m_resultLayer = nullptr;
    engine::Node* m_popupAfterResult = nullptr;
    GameRevivalLayer* m_revivalLayer = nullptr;  // while it is up
    // The tutorial.
    engine::RefPtr<GameGuideLayer> m_guideHost;
    bool m_guideMode = false;
    bool m_waitFirstZombie = false;
    bool m_aimDone = false;
    bool m_bulletShown = false;
    bool m_reloadShown = false;
    bool m_reloadDone = false;
    bool m_guideGrenadePending = false;
    bool m_panningBlocked = false;  // the grenade step is up
    bool m_switchShown = false;
    bool m_aidShown = false;
    std::array<float, 4> m_dragSums{};  // right, left, up, down
    int m_ammoChanges = 0;
    int m_firstDialog = 0;
    int m_secondDialog = 0;
    bool m_bossDialog = false;
    // The trial gun.
    engine::RefPtr<GameGun> m_trialGun;
    GameTrialLayer* m_trialLayer = nullptr;  // a child while it is up
    bool m_trialTried = false;
    bool m_trialOnItsWay = false;
    bool m_aidDeferred = false;
    bool m_trialForced = false;
    bool m_trialTakenForReal = false;
    bool m_resultAfterTrial = false;
    bool m_quitToTrial = false;
    int m_grenadesUsed = 0;
    int m_aidsUsed = 0;
    int m_reviveCount = 0;
    // Once the result flow has begun it is not begun again by a later end signal.
    bool m_resultStarted = false;
    BasicReport* m_recorder = nullptr;  // retained, VS battles only
    ReplayLayer* m_replayLayer = nullptr;
    BattleResult* m_battleResult = nullptr;
    bool m_vsPauseShown = false;
    bool m_vsGameOver = false;
    std::array<int, SLOT_COUNT> m_magazinesBought{};
    std::array<int, SLOT_COUNT> m_cooldownsDone{};
    std::map<std::string, int> m_giftCounters;
    std::vector<std::string> m_boughtItems;
    // The VS summary in flight; the sender owns it until its callback.
    SumariseCmd* m_summaryCmd = nullptr;
    std::unique_ptr<SumariseCmdInput> m_summaryInput;
};
