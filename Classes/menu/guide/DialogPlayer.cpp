#include "menu/guide/DialogPlayer.h"

#include "engine/base/Create.h"

namespace {
const engine::Color4B DIALOG_COVER(0, 0, 0, 127);
}  // namespace

DialogPlayer* DialogPlayer::create() {
    return engine::createWithInit<DialogPlayer>();
}

bool DialogPlayer::init() {
    return initWithColor(DIALOG_COVER);
}

void DialogPlayer::start(int index, engine::Ref* target, engine::SEL_CallFunc callback) {
    m_index = index;
    m_target = target;
    m_callback = callback;
    m_playing = true;
    scheduleOnce(schedule_selector(DialogPlayer::finish), 0.f);
}

void DialogPlayer::finish(float) {
    m_playing = false;
    // Kept for the call: the callback may remove this player's parent.
    const engine::RefPtr<DialogPlayer> self(this);
    const engine::RefPtr<engine::Ref> target = std::move(m_target);
    if (target && m_callback) (target.get()->*m_callback)();
    removeFromParent();
}
