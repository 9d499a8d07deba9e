#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id) {
    auto* touch = new Touch(id);
    touch->autorelease();
    return touch;
}

void Touch::setTouchInfo(const Vec2& locationInView, const Vec2& location) {
    m_previousLocationInView = m_locationInView;
    m_previousLocation = m_location;
    m_locationInView = locationInView;
    m_location = location;
}

void Touch::setStartInfo(const Vec2& locationInView, const Vec2& location) {
    m_previousLocationInView = m_locationInView = locationInView;
    m_previousLocation = m_location = location;
}

bool TouchDelegate::onTouchBegan(Touch*) { return false; }
void TouchDelegate::onTouchMoved(Touch*) {}
void TouchDelegate::onTouchEnded(Touch*) {}
void TouchDelegate::onTouchCancelled(Touch*) {}

}  // namespace engine
