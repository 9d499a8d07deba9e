/*
 * Restores the running alpha and converts it to an integer.
 */
#include "flash/FlashContext.h"

#include <climits>
#include <cmath>

void FlashContext::reset() {
    m_alpha = 1.f;
    m_saved.clear();
}

void FlashContext::popContext() {
    if (m_saved.empty()) return;
    m_alpha = m_saved.back();
    m_saved.pop_back();
}

int FlashContext::getAlphaInt() const {
    const double value = std::trunc(static_cast<double>(m_alpha) * 255.0);
    // NaN would pass both range tests below, and converting it to int is undefined. An alpha of
    // 0.5 gives 127.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
