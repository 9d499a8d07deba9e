#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"

class BackgroundLayer;
class CoverLayer;
class UILoadingLayer;

// The scene that holds the whole menu. It is made at start-up, as the first scene the game runs,
// and again whenever a battle ends. Both times the menu's sheets and pictures are loaded one file
// per frame behind a full-screen cover (the start-up cover, or the loading screen after a
// battle); once the last file is in, the hub is made beneath it and the cover slides out.
class UIScene : public engine::Scene {
public:
    // preloadNextFile's answer once nothing waits.
    static constexpr int PRELOAD_DONE = 26;
    static constexpr int SHEET_COUNT = 22;
    static constexpr int TEXTURE_COUNT = 7;
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr const char* SHARED_SHEET = "Images/plist/ui_shared";

    // The start-up menu; null only when its set-up fails.
    static UIScene* create();
    // The menu after a battle: -1 and -2 the plain hub (-2 then runs the hub's gift hook), n >= 0
    // the hub opened on the weapon panel at gun index n (gun id n + 1).
    static UIScene* createUI(int code);

    bool init() override;
    bool initUI(int code);
    ~UIScene() override;
    void onExit() override;

    // Loads one waiting file and returns 26 minus the names still waiting (26: all loaded).
    int preloadNextFile();
    // Called by the cover and the loading screen once everything is loaded.
    void showUI();
    void showUIFromGame();
    void hideCover();
    void hideLoading();

    int getCode() const { return m_code; }
    BackgroundLayer* getHub() const { return m_hub; }
    CoverLayer* getCover() const { return m_cover; }
    UILoadingLayer* getLoadingLayer() const { return m_loading; }
    const std::vector<std::string>& getWaitingSheets() const { return m_sheets; }
    const std::vector<std::string>& getWaitingTextures() const { return m_textures; }
    const std::vector<std::string>& getDropTextures() const { return m_dropTextures; }

private:
    void initFiles();
    void logoCallback();
    BackgroundLayer* addHub(int code);

    // Base names of the sheets to load, the pictures to load, and the pictures dropped on exit.
    std::vector<std::string> m_sheets;
    std::vector<std::string> m_textures;
    std::vector<std::string> m_dropTextures;
    // Children, null until made.
    BackgroundLayer* m_hub = nullptr;
    CoverLayer* m_cover = nullptr;
    UILoadingLayer* m_loading = nullptr;
    int m_code = -1;
};
