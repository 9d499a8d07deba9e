#pragma once

#include "engine/base/RefPtr.h"
#include "frame/Layer.h"

// The story dialogue player, for the hub and the battle. The dialogues are not built yet: a
// started dialogue ends on the next frame, calling its end callback, and the player removes
// itself.
class DialogPlayer : public Layer {
public:
    static DialogPlayer* create();
    bool init() override;

    // Plays dialogue `index`; once its last step is done, calls `callback` on `target` (kept alive
    // until then).
    void start(int index, engine::Ref* target, engine::SEL_CallFunc callback);
    int getIndex() const { return m_index; }
    bool isPlaying() const { return m_playing; }

private:
    void finish(float dt);

    int m_index = 0;
    bool m_playing = false;
    engine::RefPtr<engine::Ref> m_target;
    engine::SEL_CallFunc m_callback = nullptr;
};
