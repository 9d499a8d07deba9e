#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "frame/BlockLayer.h"
#include "menu/HubPanel.h"
#include "menu/guide/GuideType.h"

namespace engine {
class FiniteTimeAction;
class LabelTTF;
class LayerColor;
class MenuItem;
class ParticleSystem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class BottomLayer;
class BuyDialogLayer;
class Cmd;
class ConfirmDialogLayer;
class DailyTasksLayer;
class DialogPlayer;
class DiscountLayer;
class EquipLayer;
class Flash;
class FlashInstance;
class LoginBonusLayer;
class LotteryLayer;
class MailBtnsLayer;
class MatchingFailedLayer;
class MatchingLayer;
class MissionLayer;
class MultiLockedLayer;
class MultiplayerLayer;
class NameLayer;
class ProfileLayer;
class RankLayer2;
class RateLayer;
class ReportTestLayer;
class RestrictLayer;
class SettingsLayer;
class ShopLayer;
class SimpleQuestionDlg;
class SlotLayer;
class TopLayer;
class UIBackground;
class UpdateLayer;
class WeaponEquipLayer;
class WeaponLayer;
class WeeklyGlobalRewardLayer;
class WeeklyRewardLayer;

// The hub: the one layer of the menu scene through which every menu screen is opened, closed and
// switched. It owns the world map it lies on, the top and bottom bars, four colour covers, every
// panel and dialog while it is up and the current tutorial step, and keeps the HubPanel value
// that the Back key and the panels' back buttons are resolved against.
//
// One transition runs at a time: while the switching flag is set (from the start of an opening
// or closing animation to its end) the hub ignores further open and close requests and the Back
// key. The flag counts the running transitions that end in the end callback, and each such end
// callback runs on the hub itself, so no panel removed early can leave it set.
//
// The world map (BackgroundLayerMap.cpp) and the entry sequence with the tutorial hosting
// (BackgroundLayerEntry.cpp) are kept apart from the navigator (BackgroundLayer.cpp).
class BackgroundLayer : public BlockLayer {
public:
    // ---- The world map's tables, in picture coordinates ----
    static constexpr int AREA_COUNT = 4;
    static constexpr int POSITIONS_PER_AREA = 7;
    static constexpr int FIRE_SLOTS = 5;
    static constexpr int SMOG_SLOTS = 4;
    static constexpr int BLACK_CLOUD_ROWS = 3;
    static constexpr int BLACK_CLOUD_COLUMNS = 12;
    struct BlackCloudInfo {
        int x, y, z;
        float opacity;
    };
    // Where the map centres on each area, and the area's locker.
    static const engine::Vec2 GAME_MISSION_AREA_CENTER[AREA_COUNT];
    static const engine::Vec2 MULTIPLAYER_POSITION[AREA_COUNT];
    static const engine::Vec2 SPECIAL_MISSION_POSITION;
    // [area x 7 + the mission's position index]
    static const engine::Vec2 MISSION_POSITION[AREA_COUNT * POSITIONS_PER_AREA];
    static const engine::Vec2 FIRE_POSITION[AREA_COUNT * FIRE_SLOTS];
    static const float FIRE_SCALE[AREA_COUNT * FIRE_SLOTS];
    static const int FIRE_COUNT_IN_EACH_AREA[AREA_COUNT];
    static const engine::Vec2 SMOG_POSITION[AREA_COUNT * SMOG_SLOTS];
    static const float SMOG_SCALE[AREA_COUNT * SMOG_SLOTS];
    static const int SMOG_COUNT_IN_EACH_AREA[AREA_COUNT];
    // The missions played in each area; their running sums open the next areas.
    static const int MISSION_COUNT_IN_EACH_AREA[AREA_COUNT];
    static const BlackCloudInfo BLACK_CLOUD_INFOS[BLACK_CLOUD_ROWS][BLACK_CLOUD_COLUMNS];
    static const int BLACK_CLOUD_AMOUNT[BLACK_CLOUD_ROWS];
    static constexpr float CLOUD_MAX_SPEED = 0.2f;
    // From this many missions played the special marker shows.
    static constexpr int SPECIAL_MISSION_COUNT = 235;
    static constexpr const char* PREFS_KEY_REMOVE_FIRE_COUNT = "prefs_key_remove_fire_count";
    static constexpr const char* PREFS_KEY_REMOVE_SMOG_COUNT = "prefs_key_remove_smog_count";
    static constexpr const char* PREFS_KEY_MISSION_TOTAL_LEVEL = "prefs_key_mission_total_level";
    static constexpr const char* MARKER_DOCUMENT = "flash/mission.xml";
    static constexpr const char* FIRE_PARTICLE = "particle/fire/fire.plist";
    static constexpr const char* SMOG_PARTICLE = "particle/smog/smog.plist";
    static constexpr float MAP_SCALE_X = 7.f / 8.f;
    static constexpr float MAP_SCALE_Y = 3.f / 4.f;
    // The recorded map position before any panel has opened.
    static constexpr float NO_MAP_POSITION = 100.f;
    // A touch that moved farther than this from where it began drags the map and presses nothing.
    static constexpr float TAP_SLOP = 10.f;

    // ---- The navigator's constants ----
    static constexpr int WEAPON_TAG = 1022;
    static constexpr int SHOP_TAG = 1023;
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr float BAR_TIME = 0.2f;
    static constexpr float COVER_TIME = 0.3f;
    static constexpr float POP_TIME = 0.3f;  // either pop: 0.2 s and 0.1 s
    static constexpr float GUIDE_DELAY = 0.2f;
    static constexpr float BACK_FROM_WEAPON_DELAY = 0.5f;
    static constexpr uint8_t COVER_OPACITY = 102;
    static constexpr uint8_t WHEEL_COVER_OPACITY = 153;
    static constexpr float TOP_BAR_SHIFT = 150.f;
    static constexpr float BOTTOM_BAR_SHIFT = 140.f;
    static constexpr float NAME_BUTTON_SHIFT = 400.f;
    static constexpr float NO_BANNER_SHIFT = 30.f;
    static constexpr double FEATURED_CHANCE = 0.3;

    // The live hub, from entering the stage to leaving it.
    static inline BackgroundLayer* s_instance = nullptr;

    // -1: the plain hub; n >= 0: the menu scene opens the weapon panel on gun index n.
    static BackgroundLayer* create(int code);
    bool init(int code);
    ~BackgroundLayer() override;

    void onEnter() override;
    void onExit() override;
    bool onKeyBackClicked() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // ---- Panels and dialogs (the operations other screens call) ----
    void switchToWeapon(int gunIndex);
    void switchFromEquipToWeapon(int gunIndex);
    void switchBacktoEquip(int gunId);
    void switchToEquip();
    void switchToMailList();
    void switchToShop(bool bank, bool diamonds);
    void switchToShopBank(bool diamonds);
    void showDiscount();
    void switchToProfile(bool achievements);
    void switchToSlot();
    void showRank2();
    void hideRank2();
    // Both report whether the dialog opened (they are dropped while the hub switches, and
    // showDialog while a confirm dialog is up): a caller turns its list off only then.
    bool showDialog(const char* text, int costType, int price, engine::Ref* target, engine::SEL_CallFunc onOK,
                    bool coverOn, engine::SEL_CallFunc onCancel);
    void hideDialog();
    void hideDialogOnOK();
    bool showBuyDialog(int item);
    void hideBuyDialog();
    void hideBuyDialogOnOK();
    void showWeaponEquip(int gunId);
    void hideWeaponEquip();
    void hideWeaponEquipOnUnlock();
    void showDailyTasks();
    void showLoginBonus();
    void showRateLayer();
    void showUpdateLayer();
    void showNameLayer();
    void showMultiLockedLayer(const char* text);
    void showDiscountLayer(bool special, bool fromEntry);
    void hideDailyTasks();
    void hideLoginBonus();
    void hideRateLayer();
    void hideNameLayer();
    void hideMultiLockedLayer();
    void hideDiscountLayer();
    void hideMission();
    void hideSettingLayer();
    void hideDiscountLayerOnClick(bool bank);
    void missionCallback(engine::Ref* marker);
    void showMultiplayer();
    void hideMultiplayer();
    void hideMultiPlayerOnOK();
    void settingsCallback(engine::Ref* sender);
    void switchToSettings();
    void showLotteryLayer();
    void hideLotteryLayer();
    void showMatchingLayer();
    void hideMatchingLayer();
    void showMatchingFailedLayer(bool noOpponent);
    void hideMatchingFailedLayer();
    void showReportTestLayer();
    void hideReportTestLayer();
    void hideReportTestLayerOnOK();
    void showWeeklyRewardLayer(int rank, int reward);
    void hideWeeklyRewardLayer();
    void showWeeklyWorldRewardLayer(int rank, int reward);
    void hideWeeklyWorldRewardLayer();
    void showExitConfirm();
    void hideExitConfirm();
    // The "text_locked" box over the hub: battles, rankings and mail are locked.
    void showLockedMessage();
    void refreshValue();
    // The bars' balances 0.5 s later (after a purchase, an offer-wall reward or a picked reward).
    void onBuySuccess();
    void refreshItembyIndex(int item);
    void refreshWeapon();
    void enableGunListTouch();
    void setSlotRunning(bool running) { m_slotRunning = running; }
    bool isBackgroundOn() const { return m_mapBuilt; }
    // The Back key's table, also every panel's back button.
    void backButtonClicked();
    void createGiftLayerForPublic() {}

    // ---- Battle entry, player name, rankings and the login reward (BackgroundLayerBattle.cpp) ----
    // Last week's results, written by the ranking refresh and read by the reward popups.
    static inline int s_lastWeekWorldRank = 0;
    static inline int s_lastWeekWorldReward = 0;
    static inline bool s_lastWeekWorldPicked = true;
    static inline int s_lastWeekFriendsRank = 0;
    static inline int s_lastWeekFriendsReward = 0;
    static inline bool s_lastWeekFriendsPicked = true;

    // The battle marker: the reachability test, then the battle screen, its tutorial step or a
    // registration.
    void multiplayerCallback(engine::Ref* marker);
    // The answer of the reachability test (the battle entry's or the entry sequence's).
    void isServerAccessibleCallback(bool reachable);
    void registerUser(ACTION_AFTER_REGISTER action);
    void registerNetworkCallback(Cmd* cmd);
    // The four rank commands in one batch; the rank panel opens (or reloads) at its end.
    void refreshRankLists();
    void getLastWeekWorldRankNetworkCallback(Cmd* cmd);
    void getLastWeekRankNetworkCallback(Cmd* cmd);
    void getHistoryRankNetworkCallback(Cmd* cmd);
    void getWeeklyRankNetworkCallback(Cmd* cmd);
    void refreshRankListsNetworkCallback2();
    // Open the last-week reward popup that is due, friends first.
    void rankLayerWeeklyRewardCallback();
    void rankLayerWeeklyWorldRewardCallback();
    // The reply of the login bonus popup's claim.
    void rewardNetworkCallback(Cmd* cmd);
    void initNamePanel();
    void nameCallback(engine::Ref* sender);
    // The name label shows the stored name again and is placed for its new width.
    void updateNameTextLayout();
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    bool isBattleEntryPending() const { return m_battleEntryPending; }
    // The flags the battle entry reads, set as the entry sequence and the tutorial set them.
    void setBattleEntryPending(bool pending) { m_battleEntryPending = pending; }
    void setNetworkCheckPending(bool pending) { m_networkCheckPending = pending; }
    void setBackKeyBlocked(bool blocked) { m_backKeyBlocked = blocked; }

    // ---- The world map ----
    void createBackground();
    void hideBackground();
    // The map-node position that brings a picture point towards the screen centre, clamped.
    engine::Vec2 convertBackgroundPoint(const engine::Vec2& point) const;
    void moveToMissionAreaCenter();
    void specialMissionCallback(engine::Ref* marker);
    void missionLockedCallback(engine::Ref* locker);
    void moveBackground(float dx, float dy);
    void updateMission(float dt);
    void updateBackground(float dt);
    void updateCloud(float dt);

    // ---- The entry sequence and the tutorial ----
    void initDiscount();
    // The story dialogue of a newly reached area, and its end.
    void showDialog();
    void finishDialog();
    void showGuide(engine::Node* node, GuideType type);
    void showGuideBattleIntro();
    void showGuideNPC(GuideType type);
    void showGuideWeapon();
    void showGuideUnlock();
    void showGuideUnlockConfirm();
    void showGuideUpgrade();
    void showGuideUpgradeConfirm();
    void showGuideAmmo();
    void showGuideEquip();
    void showGuideBack();
    void showGuideMission();
    void showGuideName();
    void showGuideBattle();
    void showGuideVoice();
    void hideGuide(bool remove);
    void finishBattleGuide();
    void finishBattleIntroGuide();

    // ---- State, for the panels and the tests ----
    int getPanel() const { return m_panel; }
    int getCode() const { return m_code; }
    bool isSwitching() const { return m_switchingCount > 0; }
    bool isSlotRunning() const { return m_slotRunning; }
    bool isBackKeyBlocked() const { return m_backKeyBlocked; }
    bool isNetworkCheckPending() const { return m_networkCheckPending; }
    bool isWeaponDeferred() const { return m_weaponDeferred; }
    void setWeaponDeferred(bool deferred) { m_weaponDeferred = deferred; }
    int getDialogIndex() const { return m_dialogIndex; }
    // An area's story dialogue is playing (the weapon panel then waits for its end).
    bool isPlayingDialog() const { return m_dialogPlayer != nullptr; }
    int getCurrentArea() const { return m_area; }
    TopLayer* getTopLayer() const { return m_topLayer; }
    BottomLayer* getBottomLayer() const { return m_bottomLayer; }
    engine::Node* getNameButton() const { return m_nameButton; }
    engine::LayerColor* getHubCover() const { return m_hubCover; }
    engine::LayerColor* getLotteryCover() const { return m_lotteryCover; }
    engine::LayerColor* getWeeklyCover() const { return m_weeklyCover; }
    engine::LayerColor* getWorldCover() const { return m_worldCover; }
    RestrictLayer* getCurrentGuide() const { return m_guide; }
    DialogPlayer* getDialogPlayer() const { return m_dialogPlayer; }
    engine::Node* getMapNode() const { return m_mapNode; }
    UIBackground* getMapPicture() const { return m_picture; }
    const engine::Vec2& getRecordedMapPosition() const { return m_recordedMapPosition; }
    const engine::Vec2& getEntryMapPosition() const { return m_entryMapPosition; }
    engine::MenuItem* getBattleMarker() const { return m_battleMarker; }
    engine::MenuItem* getSpecialMarker() const { return m_specialMarker; }
    const std::vector<engine::MenuItem*>& getMissionMarkers() const { return m_missionMarkers; }
    std::size_t getMarkerInstanceCount() const;
    const std::vector<engine::ParticleSystem*>& getFires() const { return m_fires; }
    const std::vector<engine::ParticleSystem*>& getSmogs() const { return m_smogs; }
    struct Cloud {
        engine::Sprite* sprite;
        float speedX, speedY;
    };
    const std::vector<std::vector<Cloud>>& getCloudGroups() const { return m_cloudGroups; }
    engine::Sprite* getBlackCloud(int area, int index) const { return m_blackClouds[area][index]; }
    engine::MenuItem* getLocker(int area) const { return m_lockers[area]; }
    engine::Node* getLockerBubble(int area) const { return m_lockerBubbles[area]; }
    const std::vector<engine::Node*>& getGradientBands() const { return m_bands; }
    engine::Vec2 getGlideVelocity() const { return engine::Vec2(m_velocityX, m_velocityY); }

    MissionLayer* getMissionLayer() const { return m_missionLayer; }
    WeaponLayer* getWeaponLayer() const { return m_weaponLayer; }
    EquipLayer* getEquipLayer() const { return m_equipLayer; }
    ShopLayer* getShopLayer() const { return m_shopLayer; }
    RankLayer2* getRankLayer() const { return m_rankLayer; }
    ProfileLayer* getProfileLayer() const { return m_profileLayer; }
    MailBtnsLayer* getMailLayer() const { return m_mailLayer; }
    DailyTasksLayer* getDailyTasksLayer() const { return m_dailyTasksLayer; }
    LoginBonusLayer* getLoginBonusLayer() const { return m_loginBonusLayer; }
    ConfirmDialogLayer* getConfirmDialog() const { return m_confirmDialog; }
    SlotLayer* getSlotLayer() const { return m_slotLayer; }
    WeaponEquipLayer* getWeaponEquipLayer() const { return m_weaponEquipLayer; }
    BuyDialogLayer* getBuyDialog() const { return m_buyDialog; }
    MultiplayerLayer* getMultiplayerLayer() const { return m_multiplayerLayer; }
    MultiLockedLayer* getMultiLockedLayer() const { return m_multiLockedLayer; }
    NameLayer* getNameLayer() const { return m_nameLayer; }
    MatchingLayer* getMatchingLayer() const { return m_matchingLayer; }
    MatchingFailedLayer* getMatchingFailedLayer() const { return m_matchingFailedLayer; }
    ReportTestLayer* getReportTestLayer() const { return m_reportTestLayer; }
    RateLayer* getRateLayer() const { return m_rateLayer; }
    UpdateLayer* getUpdateLayer() const { return m_updateLayer; }
    DiscountLayer* getDiscountLayer() const { return m_discountLayer; }
    LotteryLayer* getLotteryLayer() const { return m_lotteryLayer; }
    SettingsLayer* getSettingsLayer() const { return m_settingsLayer; }
    WeeklyRewardLayer* getWeeklyRewardLayer() const { return m_weeklyRewardLayer; }
    WeeklyGlobalRewardLayer* getWeeklyWorldRewardLayer() const { return m_weeklyWorldRewardLayer; }
    SimpleQuestionDlg* getExitConfirm() const { return m_exitConfirm; }

private:
    bool addChildItems();
    void layout();

    // ---- Transitions ----
    // A transition that ends in the end callback starts: the flag is set until it ends.
    void beginSwitching(float duration);
    void endLayerSwitching();
    // Whether a request is dropped because a transition runs.
    bool switching() const { return isSwitching(); }
    float scaledWidth() const;
    void recordMapPosition();
    // A full panel: placed at the bottom centre offset (W, d), then moved in by (-W, 0).
    void slideIn(engine::Node* panel, float d, std::vector<engine::FiniteTimeAction*> after);
    void slideOut(engine::Node* panel, std::vector<engine::FiniteTimeAction*> after);
    void popIn(engine::Node* popup);
    void popOut(engine::Node* popup, std::vector<engine::FiniteTimeAction*> after);
    void showBackgroundCover();
    void hideBackgroundCover();
    void fadeCover(engine::LayerColor* cover, uint8_t opacity);
    void hideTop();
    void showTop();
    void hideBottom();
    void showBottom();
    void setBanner(bool show);
    // The popup centred on the hub, shifted vertically.
    void centre(engine::Node* popup, float dy = 0.f);
    // Whether the player sees a banner advertisement under the hub.
    bool isBannerShown() const;
    // Removes a panel with its children and clears its pointer.
    template <class T>
    void removePanel(T*& panel);
    template <class T>
    engine::FiniteTimeAction* removal(T*& panel);
    // The removal of a panel whose pointer was cleared when it began to close.
    static engine::FiniteTimeAction* removalOf(engine::Node* node);
    // The usual popup: cover, bars out, pop-in, panel value.
    template <class T>
    void openPopup(T*& popup, T* (*make)(), int z, int panel);
    template <class T>
    void closePopup(T*& popup, std::vector<engine::FiniteTimeAction*> afterRemoval = {});
    // The panels that close through the Back key: slide out, removal, end.
    template <class T>
    void closeFullPanel(T*& panel);
    void shopBack();
    void weaponBack();
    void endGame();

    // ---- The map (BackgroundLayerMap.cpp) ----
    engine::MenuItem* createMarker(int colour, const char* label, engine::SEL_MenuHandler handler, int tag);
    void showParticle();
    void createCloud();
    void createBlackClouds();
    void createLockerButton();
    void releaseMapAnimations();
    void removeGradientBands();
    engine::Vec2 clampMapPosition(float x, float y) const;
    float mapScaleX() const;
    float mapScaleY() const;

    // A transition that ends in the end callback, then `then` on the hub.
    void beginSwitchingThen(float duration, std::function<void()> then);

    // ---- The tutorial (BackgroundLayerEntry.cpp) ----
    // Hides the current step and shows `type` 0.2 s later (at once when no step is up).
    void launchGuide(GuideType type);
    void removeGuideLayer();

    int m_code = -1;
    int m_dialogIndex = 0;
    bool m_weaponDeferred = false;

    // The map: its node (dragged), its picture and the state that lives with one build.
    engine::Node* m_mapNode = nullptr;
    UIBackground* m_picture = nullptr;
    std::vector<engine::Node*> m_bands;
    int m_area = 0;
    std::unique_ptr<Flash> m_flash;
    std::unique_ptr<FlashInstance> m_battleInstance;
    std::unique_ptr<FlashInstance> m_specialInstance;
    std::vector<std::unique_ptr<FlashInstance>> m_missionInstances;
    engine::MenuItem* m_battleMarker = nullptr;
    engine::MenuItem* m_specialMarker = nullptr;
    std::vector<engine::MenuItem*> m_missionMarkers;
    std::vector<engine::ParticleSystem*> m_fires;
    std::vector<engine::ParticleSystem*> m_smogs;
    std::vector<std::vector<Cloud>> m_cloudGroups;
    engine::Sprite* m_blackClouds[AREA_COUNT][BLACK_CLOUD_COLUMNS] = {};
    engine::MenuItem* m_lockers[AREA_COUNT] = {};
    engine::Node* m_lockerBubbles[AREA_COUNT] = {};
    float m_velocityX = 0.f;
    float m_velocityY = 0.f;
    float m_decelerationX = 0.f;
    float m_decelerationY = 0.f;
    bool m_touching = false;
    bool m_mapBuilt = false;
    engine::Vec2 m_touchStart;
    bool m_tapCancelled = false;

    // Children of the hub.
    engine::LayerColor* m_hubCover = nullptr;
    engine::LayerColor* m_lotteryCover = nullptr;
    engine::LayerColor* m_weeklyCover = nullptr;
    engine::LayerColor* m_worldCover = nullptr;
    TopLayer* m_topLayer = nullptr;
    BottomLayer* m_bottomLayer = nullptr;
    engine::Node* m_nameButton = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;  // inside the name button

    int m_panel = PANEL_MAP;
    MissionLayer* m_missionLayer = nullptr;
    WeaponLayer* m_weaponLayer = nullptr;
    EquipLayer* m_equipLayer = nullptr;
    ShopLayer* m_shopLayer = nullptr;
    RankLayer2* m_rankLayer = nullptr;
    ProfileLayer* m_profileLayer = nullptr;
    MailBtnsLayer* m_mailLayer = nullptr;
    DailyTasksLayer* m_dailyTasksLayer = nullptr;
    LoginBonusLayer* m_loginBonusLayer = nullptr;
    ConfirmDialogLayer* m_confirmDialog = nullptr;
    SlotLayer* m_slotLayer = nullptr;
    WeaponEquipLayer* m_weaponEquipLayer = nullptr;
    BuyDialogLayer* m_buyDialog = nullptr;
    MultiplayerLayer* m_multiplayerLayer = nullptr;
    MultiLockedLayer* m_multiLockedLayer = nullptr;
    NameLayer* m_nameLayer = nullptr;
    MatchingLayer* m_matchingLayer = nullptr;
    MatchingFailedLayer* m_matchingFailedLayer = nullptr;
    ReportTestLayer* m_reportTestLayer = nullptr;
    RateLayer* m_rateLayer = nullptr;
    UpdateLayer* m_updateLayer = nullptr;
    DiscountLayer* m_discountLayer = nullptr;
    LotteryLayer* m_lotteryLayer = nullptr;
    SettingsLayer* m_settingsLayer = nullptr;
    WeeklyRewardLayer* m_weeklyRewardLayer = nullptr;
    WeeklyGlobalRewardLayer* m_weeklyWorldRewardLayer = nullptr;
    SimpleQuestionDlg* m_exitConfirm = nullptr;
    RestrictLayer* m_guide = nullptr;
    DialogPlayer* m_dialogPlayer = nullptr;

    int m_switchingCount = 0;
    bool m_slotRunning = false;
    bool m_backKeyBlocked = false;
    bool m_networkCheckPending = false;
    bool m_battleEntryPending = false;
    ACTION_AFTER_REGISTER m_afterRegister = AFTER_REGISTER_SHOW_RANK;
    engine::Vec2 m_recordedMapPosition{NO_MAP_POSITION, NO_MAP_POSITION};
    engine::Vec2 m_entryMapPosition;
};
