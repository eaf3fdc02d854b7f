#pragma once

#include "application/application.hpp"
#include "support/screen_test.hpp"

#include <optional>

namespace qel::test {

/// `ScreenTest` on a real application: with its help tips and error system, and the i18n.vdf beside the tests.
class ApplicationTest : public ScreenTest {
protected:
    void StartProgram() override { program.emplace(static_cast<int>(arguments.size()), arguments.data()); }
    void EndProgram() override { program.reset(); }

    /// The command line. A fixture's constructor may add to it, such as "-ve:31" for a screen of 640 × 480.
    std::vector<const char*> arguments{"program"};
    std::optional<QelApplication> program;
};

} // namespace qel::test
