#pragma once

#include "frame/UILayer.h"

class GameScene;

// The trial-gun offer. For now a stand-in without its panel: it keeps the offered gun, the level
// and the type, holds every touch, and a tap does what the offer's one button does: type 0 tries
// the gun (`equipTrialGun`), type 1 gives it back (its close: `unequipTrialGun`); either way the
// scene then closes the offer (`hideTrialLayer`). Back is swallowed.
class GameTrialLayer : public UILayer {
public:
    static GameTrialLayer* create();

    // The offered gun id, the level of the gun in hand and the offer's type (0 try, 1 buy).
    void setTrialGunAndType(int gun, int level, int type);
    int getTrialGun() const { return m_gun; }
    int getLevel() const { return m_level; }
    int getType() const { return m_type; }

    // The action button: tries or buys the offered gun.
    void checkCallback(engine::Ref* sender);
    // The close button: gives the gun back.
    void closeCallback(engine::Ref* sender);
    // The scene is taking the offer away: further taps do nothing.
    void closeOffer() { m_closed = true; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    bool onKeyBackClicked() override { return true; }

private:
    GameScene* scene() const;

    int m_gun = 0;
    int m_level = 0;
    int m_type = 0;
    bool m_closed = false;
};
