#pragma once

#include <set>
#include <string>
#include <vector>

#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class BaseZombie;
class UIGun;
class ZombieView;

// The screen in front of a battle while its pictures load: a large picture, the "loading" caption
// and a progress bar, with either a zombie of the mission and a word about it (or a tip) or an
// advertisement for a gun the player does not own yet. Once started it loads one entry of its
// list a frame; after the last it hides itself, has the battle scene build the battle, and
// announces the game start. It stays, hidden, until the battle scene is left, and then drops the
// single pictures it loaded.
class GameLoadingLayer : public Layer {
public:
    static constexpr float BAR_BACKGROUND_WIDTH = 884.f;
    static constexpr float BAR_BACKGROUND_HEIGHT = 31.f;
    static constexpr float BAR_HEIGHT = 21.f;
    static constexpr float BAR_START_WIDTH = 34.f;
    // The bar's width at no progress: the background's cap ends.
    static constexpr float BAR_MIN_WIDTH = 30.f;
    static constexpr int TIP_COUNT = 11;
    static constexpr const char* ZOMBIE_BACKGROUND = "Images/ui/game/loading_bg_zombie.jpg";
    static constexpr const char* GUN_BACKGROUND = "Images/ui/game/loading_bg_gun.jpg";

    static GameLoadingLayer* create();

    bool init() override;
    // Lists the mission's zombie sheets and the battle's own, and loads one a frame from the next.
    void startLoading();
    void update(float dt) override;
    void onExit() override;

    // The text of a new zombie: newType 1 its ability, 2 its movement, 0 its race ("" when none).
    static std::string getDesc(const BaseZombie* zombie, int newType);
    static std::string getRandomTip();

    const std::vector<std::string>& getResourceList() const { return m_resources; }
    int getLoadedCount() const { return m_loadedCount; }
    bool isDone() const { return m_done; }
    ZombieView* getPreview() const { return m_preview; }
    UIGun* getGunShowcase() const { return m_gunShowcase; }
    const std::string& getBackgroundName() const { return m_backgroundName; }
    engine::Scale9Sprite* getProgressBar() const { return m_progressBar; }
    engine::Scale9Sprite* getProgressBackground() const { return m_progressBackground; }
    engine::LabelBMFont* getDescriptionLabel() const { return m_descriptionLabel; }
    engine::LabelBMFont* getNameLabel() const { return m_nameLabel; }

protected:
    ~GameLoadingLayer() override;

private:
    void createLoadingDesc();
    // The advertisement of a gun above the best one owned; false when the player owns gun 15.
    bool createGunDesc();
    void createPreview(BaseZombie* zombie);
    void _loadResource(const std::string& name);
    void addChildItems();
    void layout();
    void updateProgress();

    std::size_t m_cursor = 0;
    int m_loadedCount = 0;
    std::vector<std::string> m_resources;
    std::set<std::string> m_loadedNames;
    bool m_done = false;
    std::string m_backgroundName;
    // Children of the screen (the showcase until the battle is built).
    ZombieView* m_preview = nullptr;
    UIGun* m_gunShowcase = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::LabelBMFont* m_caption = nullptr;
    engine::LabelBMFont* m_nameLabel = nullptr;
    engine::LabelBMFont* m_descriptionLabel = nullptr;
    engine::Scale9Sprite* m_progressBackground = nullptr;
    engine::Scale9Sprite* m_progressBar = nullptr;
};
