/*
 * Writes text with carriage returns to a file opened with FILE_TEXT and checks the returned count
 * and the bytes on disk.
 */
#include "designer/shell/codegen/ascii_file.hpp"

#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

namespace qel::designer {
namespace {

TEST(AsciiFile, PassesOnlyTheLineFeedsOfItsLineEnds)
{
    const test::TemporaryDirectory directory;
    const std::string text = "int main()\r\n{\r\n}\r\n\r";
    {
        QelAsciiFile file(directory.IPath("main.cpp").c_str(), FILE_REPLACE | FILE_TEXT);
        // Of the 19 bytes given, four are carriage returns, the last without a line feed, which
        // leaves 15.
        EXPECT_EQ(file.WriteBytes(text.data(), static_cast<int>(text.size())), 15);
    }
    EXPECT_EQ(directory.Read("main.cpp"), "int main()\n{\n}\n");
}

} // namespace
} // namespace qel::designer
