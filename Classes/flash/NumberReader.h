#pragma once

#include <string_view>

// Numbers of the animation documents, read the way atoi and atof read them (blanks skipped, an
// optional sign, the leading number, 0 when there is none) but whatever the process locale says a
// decimal point is.
class NumberReader {
public:
    // Beyond the 32-bit range the value saturates.
    static int toInt(std::string_view text);
    static double toDouble(std::string_view text);
    // A value beyond float's range reads as 0, like text that holds no number.
    static float toFloat(std::string_view text);
    // The float of a value, 0 beyond float's range.
    static float narrow(double value);
};
