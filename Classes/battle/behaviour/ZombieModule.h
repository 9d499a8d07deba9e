#pragma once

#include "engine/base/Ref.h"

class ZombieView;

// A piece of a zombie's behaviour (or, as ViewModule, of its picture): the view keeps one per
// state, switches it in when the state is entered and out when it is left, and updates the
// current one every frame. Every random choice comes from the view's own stream, so a recorded
// battle replays the same way. The view owns its modules; a module does not retain its view.
class ZombieModule : public engine::Ref {
public:
    // A behaviour module of kind 10-32 (ZombieModuleType), initialised for the view and
    // auto-released; null for any other kind.
    static ZombieModule* createModules(int type, ZombieView* view);

    void update(float) override {}
    virtual void init(ZombieView* view) { m_view = view; }
    // False refuses the switch (the view's state has changed already).
    virtual bool switchIn() { return true; }
    virtual bool switchOut() { return true; }
    // Before the view lets its modules go: stops what the module runs.
    virtual void cleanup() {}

    ZombieView* getView() const { return m_view; }

protected:
    ZombieView* m_view = nullptr;
};
