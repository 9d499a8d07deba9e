#pragma once

#include <map>
#include <string>

// A method as `javap -s -p` lists it.
struct JavapMethod {
    std::string descriptor;
    bool isPublic = false;
    bool isStatic = false;
    bool isNative = false;
};

// The methods of a javap listing by "class/path.name" (JNI class names; constructors left out).
// Overloads are not used by the test's classes, so one entry per name.
std::map<std::string, JavapMethod> readJavapListing(const std::string& path);
