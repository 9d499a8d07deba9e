/*
 * Draws a start angle and a signed spin from the view's random source; each update shows the
 * current angle, then advances it by the elapsed time.
 */
#include "battle/animation/RotatingMoveViewModule.h"

#include "battle/view/ZombieView.h"
#include "frame/widgets/AnimatedSprite.h"

void RotatingMoveViewModule::init(ZombieView* view) {
    MoveViewModule::init(view);
    Random& random = view->getRandom();
    m_rotation = static_cast<float>(random.nextInt(121) - 60);
    m_spin = static_cast<float>(random.nextInt(201) - 100);
}

void RotatingMoveViewModule::update(float dt) {
    if (m_sprite) m_sprite->setRotation(m_rotation);
    m_rotation += m_spin * dt;
}
