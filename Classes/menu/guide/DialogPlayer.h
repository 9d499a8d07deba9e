#pragma once

#include "engine/base/RefPtr.h"
#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
}

// The story dialogue player, for the hub and the battle. The dialogues are not built yet: a
// started dialogue shows the black cover and "dialogue <index>", holds every touch and the Back
// key, and the first tap ends it: the end callback runs and the player removes itself.
class DialogPlayer : public Layer {
public:
    static constexpr uint8_t COVER_OPACITY = 127;

    static DialogPlayer* create();
    bool init() override;

    // Plays dialogue `index`; once it is done, calls `callback` on `target` (kept alive until
    // then).
    void start(int index, engine::Ref* target, engine::SEL_CallFunc callback);
    int getIndex() const { return m_index; }
    bool isPlaying() const { return m_playing; }
    engine::LabelBMFont* getText() const { return m_text; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    bool onKeyBackClicked() override { return true; }
    // A dialogue taken off the screen before its end calls nothing back, and lets its target go.
    void onExit() override;

private:
    void finish();

    int m_index = 0;
    bool m_playing = false;
    engine::LabelBMFont* m_text = nullptr;  // a child
    engine::RefPtr<engine::Ref> m_target;
    engine::SEL_CallFunc m_callback = nullptr;
};
