#pragma once

#include <string>

// The texts the player sees, by localisation key, and the one way numbers go into them.
//
// A key the string table lacks shows the key itself, so a gap in the table is visible on screen
// rather than blank. A format text is never handed to printf as it is: `fill` looks for exactly
// one conversion of the value's kind (an integer: %d or %i; a double: %f, %e or %g; each with the
// usual flags, width and precision) beside any number of "%%", and formats only that conversion.
// A text with no such conversion, with more than one, or with any other conversion is returned
// unfilled.
class LocalizedText {
public:
    static std::string get(const std::string& key);
    static std::string format(const std::string& key, int value);
    static std::string format(const std::string& key, double value);

    static std::string fill(const std::string& text, int value);
    static std::string fill(const std::string& text, double value);

    // Whether the text holds exactly one conversion of that kind and nothing `fill` would refuse.
    static bool holdsOneInteger(const std::string& text);
    static bool holdsOneDouble(const std::string& text);

private:
    LocalizedText() = delete;
};
