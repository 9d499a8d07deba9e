#pragma once

#include "engine/nodes/LayerColor.h"
#include "menu/guide/GuideGameType.h"

class GuideGameBaseLayer;
class GuideGameBlockLayer;

// The host of the battle's tutorial: it shows one step at a time over the battle. It is a plain
// colour layer, not a layer of the layer stack, so it claims no touch itself; until its first
// step it holds the block layer, which takes every touch and the Back key.
//
// The battle scene that made it holds it and hears from it when it has cleared itself.
class GameGuideLayer : public engine::LayerColor {
public:
    // From the hide of one step to the next, and to the host's own removal.
    static constexpr float STEP_DELAY = 0.5f;

    static GameGuideLayer* create();
    bool init() override;

    // The battle's state becomes GAME_STATE_GUIDE and the step of that type follows: at once
    // while none is up (the block layer goes), else 0.5 s after the current one's hide.
    void switchToGuide(GuideGameType type);
    // Replaces the current step by a new one of that type (1 to 13) and reports it.
    void displayGuide(GuideGameType type);
    void showGuide(GuideGameType type) { displayGuide(type); }
    // Hides the step and clears the host 0.5 s later; the battle runs again (from GUIDE). A second
    // call while one is pending does nothing.
    void removeSelf();
    void removeGuideLayer();
    // Removes the host from the scene and tells the scene.
    void clearGuide();
    void hideGuideLayer(engine::Ref* sender);

    GuideGameBaseLayer* getCurrentGuideLayer() const { return m_step; }
    GuideGameBlockLayer* getBlockLayer() const { return m_block; }
    bool isRemoving() const { return m_removing; }

    // The step made for a type; null outside 1 to 13.
    static GuideGameBaseLayer* createStep(GuideGameType type);

private:
    GuideGameBlockLayer* m_block = nullptr;  // a child until the first step
    GuideGameBaseLayer* m_step = nullptr;    // a child
    bool m_removing = false;
};
