#pragma once

namespace engine {

// The game's application: one instance per process. The host (the activity, or the desktop
// runner) calls `run()` once to launch it and then drives frames through the director; it calls
// the background and foreground callbacks when the app loses and regains the screen.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Launches: calls `applicationDidFinishLaunching` and returns 0 when it succeeded.
    int run();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static Application* s_instance;
};

}  // namespace engine
