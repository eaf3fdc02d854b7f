#pragma once

#include "support/virtual_desktop.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// The copy of Orvo that CTest installs before it runs these tests.

namespace qel::test {

inline const std::string installPrefix = INSTALL_PREFIX;

/// Builds a CMake project against it, into "build" in the current directory. No warning passes. The options go to the
/// build tool.
inline testing::AssertionResult BuildProject(const std::string& sourceDirectory, const Words& buildOptions = {})
{
    Words build = {CMAKE_PROGRAM, "--build", "build", "--"};
    build.insert(build.end(), buildOptions.begin(), buildOptions.end());
    const Words steps[] = {
        {CMAKE_PROGRAM, "-S", sourceDirectory, "-B", "build", "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + installPrefix,
         "-DCMAKE_CXX_COMPILER=" CXX_COMPILER, "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror",
         "-DCMAKE_NO_SYSTEM_FROM_IMPORTED=ON"},
        build,
    };
    for (const Words& step : steps) {
        ChildProcess process(step);
        const std::string output = process.ReadToEnd();
        if (process.Finish() != 0)
            return testing::AssertionFailure() << output;
    }
    return testing::AssertionSuccess();
}

/// A block of code that a page shows, and the line of the page where it begins.
struct PageCode {
    int firstLine;
    std::string text;
};

/// The blocks of a page that are marked with the language, such as "cpp", in their order.
inline std::vector<PageCode> CodeOfPage(const std::string& page, const std::string& language)
{
    std::ifstream input(page);
    std::vector<PageCode> blocks;
    std::string line;
    bool inCode = false;
    for (int number = 1; std::getline(input, line); ++number) {
        if (!inCode && line == "```" + language) {
            inCode = true;
            blocks.push_back({number + 1, ""});
        } else if (inCode && line == "```") {
            inCode = false;
        } else if (inCode) {
            blocks.back().text += line + "\n";
        }
    }
    return blocks;
}

} // namespace qel::test
