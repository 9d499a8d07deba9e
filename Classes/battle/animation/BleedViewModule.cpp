/*
 * Builds an endless blood animation, anchored at a fixed share of its width and at the height
 * given in the race's table row.
 */
#include "battle/animation/BleedViewModule.h"

#include "battle/view/ZombieView.h"
#include "frame/widgets/AnimatedSprite.h"

void BleedViewModule::init(ZombieView* view) {
    ViewModule::init(view);
    m_interval = FRAME_INTERVAL;
    m_loops = 0;
    m_zOrder = 3;
    createView(view, ZBAS_BLOOD);
    if (m_sprite)
        m_sprite->setAnchorPoint(
            engine::Vec2(ANCHOR_X, ASSEMBLE_ANCHOR_Y_TABLE[view->getZombie()->getRace()][ZBAS_BLOOD]));
}
