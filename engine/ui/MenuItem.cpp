/*
 * Keeps the pressed flag; the base activate does nothing.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

void MenuItem::activate() {}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

}  // namespace engine
