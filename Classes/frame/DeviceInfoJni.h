#pragma once

#include <string>

// Device information from the Java activity's static methods. Each returns 0 or "" when the
// Java side lacks the method. The statistics reporter reads all six; the sound player and the
// audio routing read the model.
int getVersionCodeJNI();
std::string getDeviceModelJNI();
std::string getIMEIJNI();
std::string getAndroidIDJNI();
int getSDKIntJNI();
std::string getCountryJNI();
