#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "JavapListing.h"

namespace {

// The JNI short name of a native method: "Java_", the class path and the method name, with "_"
// escaped as "_1" and "/" written as "_" (the test's names need no other escape).
std::string jniShortName(const std::string& classAndMethod) {
    std::string name = "Java_";
    for (char c : classAndMethod) {
        if (c == '_')
            name += "_1";
        else if (c == '/' || c == '.')
            name += '_';
        else
            name += c;
    }
    return name;
}

// The names of the library's defined dynamic symbols, as nm lists them; "" in `error` unless nm
// failed.
std::set<std::string> exportedSymbols(const std::string& library, std::string& error) {
    std::set<std::string> names;
    const std::string command =
        std::string("'") + BC_NM + "' -D --defined-only --format=posix '" + library + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        error = "cannot run " + command;
        return names;
    }
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string name;
        if (fields >> name) names.insert(name);
    }
    const int status = ::pclose(pipe);
    if (status != 0) error = command + " failed (" + std::to_string(status) + ")";
    return names;
}

// The virtual machine finds the natives by name: each native method of the Java classes must be
// exported. Nothing else may be: the game, the engine and the header-only libraries they use stay
// inside, so nothing binds to or from another library of the process. On this toolchain neither
// the linker nor the sanitizer runtimes add a symbol of their own, so no other name is allowed.
TEST(GameLibraryExportsTest, TheLibraryExportsJniOnLoadAndEveryNativeMethodAndNothingElse) {
    std::string error;
    const std::set<std::string> exported = exportedSymbols(BC_GAME_LIBRARY, error);
    ASSERT_EQ(error, "");

    std::set<std::string> natives = {"JNI_OnLoad"};
    for (const auto& [method, listing] : readJavapListing(BC_JAVA_SIGNATURES))
        if (listing.isNative) natives.insert(jniShortName(method));
    // The renderer's natives and the activity's.
    ASSERT_GT(natives.size(), 15u) << "the javap listing was not read";

    EXPECT_EQ(exported, natives);
}

}  // namespace
