/*
 * Runs the frame loop and owns what a frame needs: scenes, scheduler, actions, input dispatchers
 * and renderer. Scene changes are only recorded when requested and carried out by setNextScene
 * inside mainLoop, between clearing and drawing. Pausing, stopping and ending are flags; mainLoop
 * itself reads the pause, purge and ended flags, while the animating flag is left to the host.
 * purgeDirector tears the content down but keeps the services usable, and reset goes on to replace
 * them.
 */
#include "engine/director/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/AbstractUpdater.h"
#include "engine/director/GLView.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

Director* Director::getInstance() {
    static Director s_director;
    return &s_director;
}

Director::Director() { createServices(); }

Director::~Director() {
    // Process exit: drop the scenes first so their nodes leave the scheduler before it goes.
    m_runningScene.reset();
    m_nextScene.reset();
    m_notificationNode.reset();
}

// Used by both the constructor and reset(). The action manager is driven as a scheduler update at
// system priority, so actions advance only when the scheduler runs, and stand still while the
// director is paused.
void Director::createServices() {
    m_scheduler = RefPtr<Scheduler>::adopt(new Scheduler());
    m_actionManager = RefPtr<ActionManager>::adopt(new ActionManager());
    m_scheduler->scheduleUpdate(m_actionManager.get(), Scheduler::PRIORITY_SYSTEM, false);
    m_touchDispatcher = std::make_unique<TouchDispatcher>();
    m_keypadDispatcher = std::make_unique<KeypadDispatcher>();
    m_renderer = std::make_unique<NullRenderer>();
    m_clock = steadySeconds;
    // The new clock has no earlier reading to measure from, so the first frame must not use
    // m_lastTime.
    m_nextDeltaTimeZero = true;
}

void Director::setOpenGLView(GLView* view) {
    m_view = view;
    updateRendererViewport();
}

Size Director::getWinSize() const {
    if (!m_view) return Size();
    return m_view->hasDesignResolution() ? m_view->getDesignResolutionSize() : m_view->getFrameSize();
}

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : Size(); }

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2(); }

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    return m_view ? m_view->convertViewToDesign(viewPoint) : viewPoint;
}

// Two clocks need not share a starting point, so a difference across the switch means nothing:
// going from one at 100 s to one at 400 s would otherwise give a 300 s step. An empty clock
// selects the steady one.
void Director::setClock(Clock clock) {
    m_clock = clock ? std::move(clock) : Clock(steadySeconds);
    m_nextDeltaTimeZero = true;
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // Null is turned into a null renderer, which lets mainLoop use m_renderer without a check.
    m_renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
    updateRendererViewport();
}

void Director::updateRendererViewport() {
    if (!m_renderer) return;
    if (!m_view) {
        m_renderer->setViewport(Size(), 1.f, 1.f, Vec2());
        return;
    }
    m_renderer->setViewport(getWinSize(), m_view->getScaleX(), m_view->getScaleY(),
                            m_view->getViewPortRect().origin);
}

void Director::stopAnimation() { m_animating = false; }

// Also revives a director that has been purged, since it clears m_invalid. The purge dropped the
// view, so that has to be set again.
void Director::startAnimation() {
    m_animating = true;
    m_invalid = false;
    m_nextDeltaTimeZero = true;
}

void Director::pause() { m_paused = true; }

void Director::resume() {
    m_paused = false;
    m_nextDeltaTimeZero = true;
}

void Director::runWithScene(Scene* scene) {
    // Only for starting up: once a scene is running the call is ignored, and replaceScene must be
    // used.
    if (!scene || m_runningScene) return;
    m_nextScene.reset(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    m_nextScene.reset(scene);
}

void Director::setNotificationNode(Node* node) {
    // The old node exits while the handle still holds it, because the reset on the next line may
    // destroy it.
    if (m_notificationNode) m_notificationNode->onExit();
    m_notificationNode.reset(node);
    if (m_notificationNode) m_notificationNode->onEnter();
}

void Director::setNextScene() {
    RefPtr<Scene> incoming = m_nextScene;
    // Cleared before any scene callback runs, so a replaceScene() made from onExit or onEnter is
    // kept for the next frame instead of being wiped here.
    m_nextScene.reset();
    if (m_runningScene) {
        // This second reference keeps the scene alive until its exit and cleanup calls have
        // returned.
        RefPtr<Scene> outgoing = m_runningScene;
        outgoing->onExit();
        outgoing->cleanup();
        m_runningScene.reset();
    }
    m_runningScene = incoming;
    m_runningScene->onEnter();
    m_runningScene->onEnterTransitionDidFinish();
}

float Director::computeDeltaTime() {
    const double now = m_clock();
    float dt = 0.f;
    if (m_nextDeltaTimeZero) {
        m_nextDeltaTimeZero = false;
    } else {
        // A clock that steps back gives 0, not a negative delta. With a last reading of 10.0, a
        // reading of 10.25 gives 0.25 and one of 9.5 gives 0, and the next frame then measures
        // from 9.5.
        dt = static_cast<float>(std::max(0.0, now - m_lastTime));
    }
    m_lastTime = now;
    return dt;
}

void Director::mainLoop() {
    if (m_purgeRequested) {
        m_purgeRequested = false;
        purgeDirector();
        return;
    }
    if (m_invalid) return;

    m_deltaTime = computeDeltaTime();
    if (!m_paused) m_scheduler->update(m_deltaTime);

    // Repeated each frame because the view can change its size or scale without telling the
    // director.
    updateRendererViewport();
    m_renderer->clear(Color4F(0.f, 0.f, 0.f, 1.f));
    // Comes after the scheduler, so a scene requested by an update or timer is already drawn in
    // this frame.
    if (m_nextScene) setNextScene();
    if (m_runningScene) m_runningScene->visit(*m_renderer, AffineTransform::IDENTITY);
    if (m_notificationNode) m_notificationNode->visit(*m_renderer, AffineTransform::IDENTITY);
    m_renderer->present();
    ++m_frames;

    AutoreleasePool::getInstance()->clear();

    if (m_updater) m_updater->onEveryFrame(m_deltaTime);
}

void Director::purgeDirector() {
    if (m_runningScene) {
        RefPtr<Scene> outgoing = m_runningScene;
        outgoing->onExit();
        outgoing->cleanup();
        m_runningScene.reset();
    }
    m_nextScene.reset();
    if (m_notificationNode) {
        m_notificationNode->onExit();
        m_notificationNode->cleanup();
        m_notificationNode.reset();
    }
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    // unscheduleAll also dropped the action manager; without this, actions would no longer advance
    // if the director were started again.
    m_scheduler->scheduleUpdate(m_actionManager.get(), Scheduler::PRIORITY_SYSTEM, false);
    m_touchDispatcher->removeAllDelegates();
    m_keypadDispatcher->removeAllDelegates();
    AutoreleasePool::getInstance()->clear();
    m_view = nullptr;
    m_animating = false;
    m_invalid = true;
}

void Director::reset() {
    // Must come first, as the purge still calls into the old scheduler, action manager and
    // dispatchers.
    purgeDirector();
    m_scheduler.reset();
    m_actionManager.reset();
    createServices();
    m_updater = nullptr;
    m_projection = Projection::P2D;
    m_animationInterval = 1.0 / 60.0;
    m_animating = true;
    m_paused = false;
    m_purgeRequested = false;
    m_invalid = false;
    m_frames = 0;
    m_deltaTime = 0.f;
}

}  // namespace engine
