#pragma once

#include <vector>

// The alpha of one apply pass, multiplied down the tree: a timeline saves it before each layer
// and restores it after, so every layer starts from the alpha its timeline was shown with.
class FlashContext {
public:
    void reset();
    void pushContext() { m_saved.push_back(m_alpha); }
    // Restores the last saved alpha; nothing happens when none is saved.
    void popContext();
    // Multiplies the alpha by `factor` and returns the new alpha.
    float multipAlpha(float factor) { return m_alpha *= factor; }
    float getAlpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    // The alpha x 255, truncated (saturated at the 32-bit range).
    int getAlphaInt() const;

private:
    float m_alpha = 1.f;
    std::vector<float> m_saved;
};
