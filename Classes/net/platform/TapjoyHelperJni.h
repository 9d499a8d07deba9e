#pragma once

#include <string>

// The offer wall on the Java side (com/varnholde/brindlecaskorn/TapjoyHelper). A missing class or
// method makes a call do nothing. Rewards come back through the activity's addTapjoyReward.
class TapjoyHelperJni {
public:
    static constexpr const char* CLASS_NAME = "com/varnholde/brindlecaskorn/TapjoyHelper";
    static constexpr const char* SET_USER_ID_METHOD_NAME = "setUserID";
    static constexpr const char* SET_USER_ID_METHOD_SIGNATURE = "(Ljava/lang/String;)V";
    static constexpr const char* SHOW_OFFERS_METHOD_NAME = "showOffers";
    static constexpr const char* SHOW_OFFERS_METHOD_SIGNATURE = "()V";

    // Identifies the player to the offer wall.
    static void setUserIdJNI(const std::string& userId);
    // Opens the offer wall.
    static void showOffersJNI();
};
