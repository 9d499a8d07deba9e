#pragma once

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Sprite;
class SpriteFrame;
}  // namespace engine
class BaseMission;

// The mission briefing: the popup a tapped mission marker opens. It names the mission's type,
// describes it, shows the battle scene it is fought in, its difficulty as one to three stars and
// its cash and diamond rewards. Accepting makes it the current mission and slides in the loadout.
class MissionLayer : public UILayer {
public:
    static constexpr int SCENE_COUNT = 6;
    static constexpr int STAR_COUNT = 3;

    static MissionLayer* create();
    bool init() override;

    // Fills the popup for the offered mission at that list position (the marker's tag).
    void displayMission(int index);
    int getMissionIndex() const { return m_missionIndex; }

    engine::LabelBMFont* getTitleLabel() const { return m_titleLabel; }
    engine::LabelBMFont* getDescriptionLabel() const { return m_descriptionLabel; }
    engine::LabelBMFont* getCashLabel() const { return m_cashLabel; }
    engine::LabelBMFont* getDiamondLabel() const { return m_diamondLabel; }
    engine::Sprite* getScenePicture() const { return m_scenePicture; }
    engine::SpriteFrame* getSceneFrame(int scene) const { return m_sceneFrames[scene]; }
    engine::Sprite* getStar(int i) const { return m_stars[i]; }
    engine::SpriteFrame* getLitStarFrame() const { return m_starFrame; }
    engine::SpriteFrame* getGreyStarFrame() const { return m_greyStarFrame; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }
    engine::MenuItem* getAcceptButton() const { return m_acceptButton; }

private:
    bool addChildItems();
    void closeCallback(engine::Ref* sender);
    void acceptCallback(engine::Ref* sender);

    // Children (the frames are kept alive by the frame cache and by ResourceManager's count).
    engine::Sprite* m_background = nullptr;
    engine::Node* m_titlePlate = nullptr;
    engine::LabelBMFont* m_titleLabel = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    engine::Sprite* m_scenePicture = nullptr;
    engine::SpriteFrame* m_sceneFrames[SCENE_COUNT] = {};
    engine::Node* m_descriptionPlate = nullptr;
    engine::LabelBMFont* m_descriptionLabel = nullptr;
    engine::Node* m_rewardPlate = nullptr;
    engine::LabelBMFont* m_difficultyLabel = nullptr;
    engine::Sprite* m_stars[STAR_COUNT] = {};
    engine::SpriteFrame* m_starFrame = nullptr;
    engine::SpriteFrame* m_greyStarFrame = nullptr;
    engine::LabelBMFont* m_rewardLabel = nullptr;
    engine::Sprite* m_cashIcon = nullptr;
    engine::LabelBMFont* m_cashLabel = nullptr;
    engine::Sprite* m_diamondIcon = nullptr;
    engine::LabelBMFont* m_diamondLabel = nullptr;
    engine::MenuItem* m_acceptButton = nullptr;
    engine::LabelBMFont* m_acceptLabel = nullptr;
    int m_missionIndex = 0;
};
