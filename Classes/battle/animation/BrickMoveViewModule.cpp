/*
 * Gives a thrown object its own animation interval and tilt from the view's random generator.
 */
#include "battle/animation/BrickMoveViewModule.h"

#include "battle/view/ZombieView.h"
#include "frame/widgets/AnimatedSprite.h"

void BrickMoveViewModule::init(ZombieView* view) {
    MoveViewModule::init(view);
    Random& random = view->getRandom();
    m_interval =
        view->getZombie()->getWalkAnimateSpeed() * static_cast<float>(50 + random.nextInt(101)) / 100.f;
    // Drawn even without a sprite, so the generator advances equally either way.
    const float tilt = static_cast<float>(random.nextInt(121) - 60);
    if (m_sprite) m_sprite->setRotation(tilt);
}
