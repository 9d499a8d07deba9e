#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

namespace engine {
class LabelBMFont;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GameBackground;
class SampleGun;
class ScissorNode;

// The opponent's window in the top-right corner of a VS battle: a clipped copy of the battle's
// scene that the replayer moves as the opponent's view moved, the opponent's gun with its
// crosshair dot, the ammunition panel, the equipped buffs and, when the replay has ended, a red
// tint with the game-over picture. A plain node: it takes no touch and stays off the layer stack.
class ReplayLayer : public engine::Node {
public:
    static constexpr float WINDOW_WIDTH = 300.f;
    static constexpr float WINDOW_HEIGHT = 156.f;
    static constexpr int Z_GUN = 2;
    static constexpr int Z_DOT = 4;
    static constexpr int Z_GAME_OVER = 7;
    static constexpr int Z_COVER = 9;
    static constexpr float BUFF_ICON_SCALE = 0.6f;
    static constexpr float BUFF_ICON_STEP = 36.f;

    // The window with the scene node and the background of the current mission's scene.
    static ReplayLayer* create();

    bool init() override;
    void onExit() override;

    // The ammunition panel with its labels, and the cover over the window.
    void createBattleUI();
    // Puts the current gun and its dot in the window, sized to it.
    void initGunView();
    // The current gun's magazine and reserve into the labels.
    void updateAmmo();
    // Takes the gun of the other slot, when there is one.
    void switchGun();
    // The end of the replay: the red tint and the game-over picture; the battle's VS result is
    // asked to show the opponent's time.
    void gameOver();
    // The icon of an equipped buff, the k-th from the left.
    void addBuffIcon(int buff, int k);

    // A slot's gun (retained; null for none) and which slot is shown.
    void setGun(int slot, SampleGun* gun);
    SampleGun* getGun(int slot) const;
    void setCurrentGunIndex(int slot);
    int getCurrentGunIndex() const { return m_currentIndex; }
    SampleGun* getCurrentGun() const { return getGun(m_currentIndex); }

    ScissorNode* getWindow() const { return m_window; }
    engine::Node* getSceneNode() const { return m_sceneNode; }
    GameBackground* getBackground() const { return m_background; }
    engine::Sprite* getAmmoPanel() const { return m_ammoPanel; }
    engine::LabelBMFont* getMagazineLabel() const { return m_magazineLabel; }
    engine::LabelBMFont* getReserveLabel() const { return m_reserveLabel; }
    engine::Scale9Sprite* getCover() const { return m_cover; }
    const std::vector<engine::Sprite*>& getBuffIcons() const { return m_buffIcons; }
    engine::LayerColor* getGameOverTint() const { return m_gameOverTint; }
    engine::Sprite* getGameOverPicture() const { return m_gameOverPicture; }

protected:
    ~ReplayLayer() override;

private:
    // Takes the gun and its dot out of the window.
    void detachCurrentGun();
    void releaseGuns();

    // Children of this node or of the window.
    ScissorNode* m_window = nullptr;
    engine::Node* m_sceneNode = nullptr;
    GameBackground* m_background = nullptr;
    engine::Sprite* m_ammoPanel = nullptr;
    engine::LabelBMFont* m_magazineLabel = nullptr;
    engine::LabelBMFont* m_reserveLabel = nullptr;
    engine::Scale9Sprite* m_cover = nullptr;
    std::vector<engine::Sprite*> m_buffIcons;
    engine::LayerColor* m_gameOverTint = nullptr;
    engine::Sprite* m_gameOverPicture = nullptr;
    engine::RefPtr<SampleGun> m_guns[2];
    int m_currentIndex = 0;
};
