#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
}

// The box over the name popup that says the typed name is forbidden; OK or Back removes it.
class NameNotAllowed : public UILayer {
public:
    static NameNotAllowed* create();
    bool init() override;

    bool onKeyBackClicked() override;
    void okCallback(engine::Ref* sender);

    engine::MenuItem* getOKButton() const { return m_okButton; }

private:
    engine::MenuItem* m_okButton = nullptr;  // a child of this box's tree
};
