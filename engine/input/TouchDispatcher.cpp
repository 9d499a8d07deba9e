#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"

namespace engine {

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate || hasDelegate(delegate)) return;
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    // Before the first handler of the same or a higher priority: later delegates come first.
    auto pos = std::find_if(m_handlers.begin(), m_handlers.end(),
                            [&](const auto& h) { return h->priority >= priority; });
    m_handlers.insert(pos, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                           [&](const auto& h) { return h->delegate == delegate; });
    if (it == m_handlers.end()) return;
    (*it)->removed = true;
    m_handlers.erase(it);
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : m_handlers) h->removed = true;
    m_handlers.clear();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [&](const auto& h) { return h->delegate == delegate; });
}

Touch* TouchDispatcher::getActiveTouch(int id) const {
    auto it = m_touches.find(id);
    return it == m_touches.end() ? nullptr : it->second.get();
}

namespace {
Vec2 toDesign(const Vec2& viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }
Vec2 toView(const Vec2& designPoint) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) return view->convertDesignToView(designPoint);
    return designPoint;
}
}  // namespace

void TouchDispatcher::touchBegan(int id, const Vec2& p) { dispatch(Phase::BEGAN, id, p, toDesign(p)); }
void TouchDispatcher::touchMoved(int id, const Vec2& p) { dispatch(Phase::MOVED, id, p, toDesign(p)); }
void TouchDispatcher::touchEnded(int id, const Vec2& p) { dispatch(Phase::ENDED, id, p, toDesign(p)); }
void TouchDispatcher::touchCancelled(int id, const Vec2& p) { dispatch(Phase::CANCELLED, id, p, toDesign(p)); }

void TouchDispatcher::touchBeganAt(int id, const Vec2& p) { dispatch(Phase::BEGAN, id, toView(p), p); }
void TouchDispatcher::touchMovedAt(int id, const Vec2& p) { dispatch(Phase::MOVED, id, toView(p), p); }
void TouchDispatcher::touchEndedAt(int id, const Vec2& p) { dispatch(Phase::ENDED, id, toView(p), p); }
void TouchDispatcher::touchCancelledAt(int id, const Vec2& p) { dispatch(Phase::CANCELLED, id, toView(p), p); }

void TouchDispatcher::dispatch(Phase phase, int id, const Vec2& viewPoint, const Vec2& designPoint) {
    RefPtr<Touch> touch;
    if (phase == Phase::BEGAN) {
        // A begin for an id that is still down means its end was lost: the old touch is cancelled
        // first, so no claimer keeps a claim on (and swallows) a touch it did not take.
        if (Touch* old = getActiveTouch(id)) {
            const Vec2 oldView = old->getLocationInView();
            const Vec2 oldDesign = old->getLocation();
            dispatch(Phase::CANCELLED, id, oldView, oldDesign);
        }
        touch = Touch::create(id);
        touch->setStartInfo(viewPoint, designPoint);
        m_touches[id] = touch;
    } else {
        auto it = m_touches.find(id);
        if (it == m_touches.end()) return;
        touch = it->second;
        touch->setTouchInfo(viewPoint, designPoint);
        if (phase == Phase::ENDED || phase == Phase::CANCELLED) m_touches.erase(it);
    }
    if (!m_dispatchEvents) {
        // Nobody hears of it, but no claim may outlive its touch.
        if (phase == Phase::ENDED || phase == Phase::CANCELLED)
            for (auto& handler : m_handlers) handler->claimed.erase(id);
        return;
    }

    const auto handlers = m_handlers;
    for (const auto& handler : handlers) {
        if (handler->removed) continue;
        switch (phase) {
            case Phase::BEGAN:
                if (handler->delegate->onTouchBegan(touch.get())) {
                    if (!handler->removed) handler->claimed.insert(id);
                    if (handler->swallows) return;
                }
                break;
            case Phase::MOVED:
                if (handler->claimed.count(id)) {
                    handler->delegate->onTouchMoved(touch.get());
                    if (handler->swallows) return;
                }
                break;
            case Phase::ENDED:
            case Phase::CANCELLED:
                if (handler->claimed.erase(id)) {
                    if (phase == Phase::ENDED)
                        handler->delegate->onTouchEnded(touch.get());
                    else
                        handler->delegate->onTouchCancelled(touch.get());
                    if (handler->swallows) return;
                }
                break;
        }
    }
}

}  // namespace engine
