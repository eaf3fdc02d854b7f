#include "designer/shell/files/password.hpp"
#include "designer/shell/files/sha256.hpp"

#include <gtest/gtest.h>

namespace qel::designer {
namespace {

std::string Hex(const Sha256Digest& digest)
{
    std::string text;
    for (const std::uint8_t byte : digest) {
        constexpr const char* digits = "0123456789abcdef";
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// The examples of the standard, of which the third spills its length into a second block.
TEST(Sha256, GivesThePublishedDigests)
{
    const std::pair<std::string, const char*> examples[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqr"
         "stu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [message, digest] : examples)
        EXPECT_EQ(Hex(Sha256(message)), digest) << message.size() << " bytes";
}

TEST(Password, IsKeptSaltedSoThatNeitherItNorItsDigestCanBeRecognised)
{
    const std::optional<QelIString> first = StoredPassword("open sesame");
    const std::optional<QelIString> second = StoredPassword("open sesame");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->find("open sesame"), QelIString::npos);
    EXPECT_EQ(first->find(Hex(Sha256("open sesame"))), QelIString::npos);

    EXPECT_TRUE(PasswordMatches(*first, "open sesame"));
    EXPECT_TRUE(PasswordMatches(*second, "open sesame"));
    for (const char* wrong : {"", "open", "open sesame ", "Open sesame"})
        EXPECT_FALSE(PasswordMatches(*first, wrong)) << wrong;

    EXPECT_EQ(StoredPassword(""), QelIString());
    // What an older designer wrote is the password itself.
    EXPECT_TRUE(PasswordMatches("plain", "plain"));
    EXPECT_FALSE(PasswordMatches("plain", "plan"));
}

} // namespace
} // namespace qel::designer
