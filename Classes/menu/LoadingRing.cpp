/*
 * Stacks three pictures into one node and marks the spinner with a tag, so it can be found again
 * from the ring alone.
 */
#include "menu/LoadingRing.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"

namespace {
constexpr int SPINNER_TAG = 1;
}  // namespace

engine::Node* LoadingRing::create(engine::Node* owner) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* ring = resources->createSprite(owner, "Images/ui/ui_loading_out.png");
    if (!ring) return nullptr;
    engine::Sprite* spinner = resources->createSprite(owner, "Images/ui/ui_loading.png");
    engine::Sprite* centre = resources->createSprite(owner, "Images/ui/ui_loading_center.png");
    // The spinner and the centre are optional: a missing picture leaves that part out and the ring
    // is still returned.
    if (spinner) {
        ring->addChild(spinner, 0, SPINNER_TAG);
        LayoutUtil::layoutParentCenter(spinner, 2.f, 1.f);
        // Four repeats of 0.5 seconds make a full turn in 2 seconds.
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(SPIN_TIME, SPIN_ANGLE)));
    }
    if (centre) {
        // Order 1 draws the centre over the spinner, which has order 0.
        ring->addChild(centre, 1);
        LayoutUtil::layoutParentCenter(centre, 2.f, 1.f);
    }
    return ring;
}

engine::Node* LoadingRing::spinnerOf(engine::Node* ring) {
    return ring ? ring->getChildByTag(SPINNER_TAG) : nullptr;
}
