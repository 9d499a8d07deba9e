#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// A button: a node that can be selected (pressed), unselected and activated. Its hit area is its
// content rectangle. Subclasses show the pressed state and run their handler on `activate`.
class MenuItem : public Node {
public:
    virtual void activate();
    virtual void selected();
    virtual void unselected();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isSelected() const { return m_selected; }

private:
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
