#pragma once

#include <string>

// Turns the store's purchase results into changes of the player profile.
class IAPManager {
public:
    static constexpr int LOADING_STATUS_NONE = 0;
    static constexpr int LOADING_STATUS_IS_LOADING = 1;
    static constexpr int LOADING_STATUS_SUCCESS = 2;
    static constexpr int LOADING_STATUS_FAILED = 3;

    static IAPManager* getInstance();

    // A purchase completed: a VIP tier marks the player as having paid.
    void onBuy(const std::string& productId);
    // A purchase was cancelled or failed: the revival tells the battle.
    void cancelBuy(const std::string& productId);
    void loadingStarted() { m_loadingStatus = LOADING_STATUS_IS_LOADING; }
    void loadingFinished(bool ok) { m_loadingStatus = ok ? LOADING_STATUS_SUCCESS : LOADING_STATUS_FAILED; }
    int getLoadingStatus() const { return m_loadingStatus; }

private:
    IAPManager() = default;
    int m_loadingStatus = LOADING_STATUS_NONE;
};
