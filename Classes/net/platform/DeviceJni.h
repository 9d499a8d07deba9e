#pragma once

#include <string>

// The device getters of the activity that the statistics reporter and the sound preload read.
// Each returns 0 or "" when the Java method cannot be found.
int getVersionCodeJNI();
std::string getDeviceModelJNI();
std::string getIMEIJNI();
std::string getAndroidIDJNI();
int getSDKIntJNI();
std::string getCountryJNI();
