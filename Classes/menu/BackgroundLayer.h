#pragma once

// The hub layer.
class BackgroundLayer {
public:
    // Refreshes the money shown in the top bar after a purchase or an offer-wall reward.
    void onBuySuccess() {}
};
