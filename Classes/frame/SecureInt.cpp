#include "frame/SecureInt.h"

#include <climits>

#include "engine/base/Log.h"

// Any fixed non-zero word serves; it is never stored or sent.
int32_t SecureInt::sMagicNumber = 0x5A3C96E1;

int SecureInt::divide(int a, int b) {
    if (b == 0) {
        engine::log("SecureInt", "division of %d by zero; the result is 0", a);
        return 0;
    }
    if (a == INT_MIN && b == -1) return INT_MIN;  // the one quotient that does not fit wraps around
    return a / b;
}
