#pragma once

#include <memory>

#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class AbstractUpdater;
class ActionManager;
class GLView;
class KeypadDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { P2D, P3D };

// Owns the frame: the running scene, the scheduler, the action manager, the input dispatchers and
// the renderer, and runs one frame per `mainLoop()` call.
//
// `mainLoop()` runs in exactly this order:
//   1. a pending purge request clears itself, purges the director and ends the frame;
//   2. an ended (purged) director does nothing;
//   3. the delta time is read from the clock; unless paused, the scheduler runs (actions, updates,
//      timers); the renderer is cleared; a pending scene replaces the running one (the old scene
//      exits, then the new one enters); the running scene and then the notification node are
//      visited; the renderer presents;
//   4. the auto-release pool is drained;
//   5. the registered updater is called with the same delta time, also while paused.
class Director {
public:
    static Director* getInstance();

    // --- view -----------------------------------------------------------------------------------
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    void setProjection(Projection projection) { m_projection = projection; }
    Projection getProjection() const { return m_projection; }
    // The frame size before a design resolution is set, the design size after.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // A view position (pixels, y down) in design points (y up).
    Vec2 convertToGL(const Vec2& viewPoint) const;

    // --- frame ----------------------------------------------------------------------------------
    void mainLoop();
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // The host stops calling `mainLoop` while the animation is stopped; the next delta time after
    // a restart is 0.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // The next frame purges the director and the loop stops.
    void end() { m_purgeRequested = true; }
    bool isPurgeRequested() const { return m_purgeRequested; }
    bool hasEnded() const { return m_invalid; }
    float getDeltaTime() const { return m_deltaTime; }
    unsigned long getFrameCount() const { return m_frames; }
    void setClock(Clock clock);

    // --- scenes ---------------------------------------------------------------------------------
    // Both take effect at the next frame's draw.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene.get(); }
    Scene* getNextScene() const { return m_nextScene.get(); }
    // Drawn after the running scene, on top of everything; not part of any scene.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return m_notificationNode.get(); }

    // --- services -------------------------------------------------------------------------------
    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher.get(); }
    // Non-owning; null to stop calling any.
    void registerUpdater(AbstractUpdater* updater) { m_updater = updater; }
    AbstractUpdater* getUpdater() const { return m_updater; }
    // The renderer that frames are drawn with; the director owns it. A null renderer by default.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return m_renderer.get(); }

    // Ends the scenes, drops every schedule, action, touch and key delegate and the view, drains the
    // pool; the director has ended afterwards.
    void purgeDirector();
    // Purges, then makes the director new again (a fresh scheduler, no updater, a null renderer,
    // the steady clock). Tests start from here.
    void reset();

private:
    Director();
    ~Director();
    void createServices();
    void setNextScene();
    void updateRendererViewport();
    float computeDeltaTime();

    GLView* m_view = nullptr;
    Projection m_projection = Projection::P2D;
    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeypadDispatcher> m_keypadDispatcher;
    std::unique_ptr<Renderer> m_renderer;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    RefPtr<Node> m_notificationNode;
    AbstractUpdater* m_updater = nullptr;
    Clock m_clock;
    double m_lastTime = 0.0;
    bool m_nextDeltaTimeZero = true;
    float m_deltaTime = 0.f;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_purgeRequested = false;
    bool m_invalid = false;
    unsigned long m_frames = 0;
};

}  // namespace engine
