#pragma once

#include "support/virtual_desktop.hpp"

#include <gtest/gtest.h>

// The copy of Orvo that CTest installs before it runs these tests.

namespace qel::test {

inline const std::string installPrefix = INSTALL_PREFIX;

/// Builds a CMake project against it, into "build" in the current directory. No warning passes.
inline testing::AssertionResult BuildProject(const std::string& sourceDirectory)
{
    const Words steps[] = {
        {CMAKE_PROGRAM, "-S", sourceDirectory, "-B", "build", "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + installPrefix,
         "-DCMAKE_CXX_COMPILER=" CXX_COMPILER, "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror",
         "-DCMAKE_NO_SYSTEM_FROM_IMPORTED=ON"},
        {CMAKE_PROGRAM, "--build", "build"},
    };
    for (const Words& step : steps) {
        ChildProcess process(step);
        const std::string output = process.ReadToEnd();
        if (process.Finish() != 0)
            return testing::AssertionFailure() << output;
    }
    return testing::AssertionSuccess();
}

} // namespace qel::test
