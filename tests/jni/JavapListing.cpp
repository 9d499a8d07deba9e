#include "JavapListing.h"

#include <fstream>
#include <regex>

std::map<std::string, JavapMethod> readJavapListing(const std::string& path) {
    std::map<std::string, JavapMethod> methods;
    std::ifstream in(path);
    const std::regex classLine(R"(^\S.*\bclass ([\w.$]+)\b.*\{$)");
    const std::regex methodLine(R"(^  (.*\s)?([\w$]+)\(.*\);$)");
    const std::regex descriptorLine(R"(^\s+descriptor: (\S+)$)");
    std::string line, className, pending;
    JavapMethod current;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, classLine)) {
            className = m[1];
            for (char& c : className)
                if (c == '.') c = '/';
            pending.clear();
        } else if (std::regex_match(line, m, methodLine)) {
            const std::string modifiers = m[1];
            pending = className + "." + m[2].str();
            current = {};
            current.isPublic = modifiers.rfind("public ", 0) == 0;
            current.isStatic = modifiers.find("static ") != std::string::npos;
            current.isNative = modifiers.find("native ") != std::string::npos;
        } else if (!pending.empty() && std::regex_match(line, m, descriptorLine)) {
            current.descriptor = m[1];
            methods[pending] = current;
            pending.clear();
        }
    }
    return methods;
}
