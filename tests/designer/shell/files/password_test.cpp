/*
 * Checks the digest first against known examples, then the stored form of passwords that builds on
 * it. Stored texts are made by StoredPassword or, for the older form, by SaltedDigest, and are
 * handed to PasswordMatches with right and wrong passwords.
 */
#include "designer/shell/files/password.hpp"
#include "designer/shell/files/sha256.hpp"

#include <gtest/gtest.h>

namespace qel::designer {
namespace {

std::string Hex(const Sha256Digest& digest)
{
    // The high half of a byte goes first and zeros are kept, so 0x0a gives "0a" and 32 bytes give
    // 64 digits.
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
    // The third message has 56 bytes; with one padding byte and eight for the length that makes
    // 65, one more than a block holds.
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

/// What files were given before the slow digest: a salt and one SHA-256 digest of it and the password.
std::string SaltedDigest(const std::string& salt, const std::string& password)
{
    std::string saltDigits;
    for (const char byte : salt) {
        constexpr const char* digits = "0123456789abcdef";
        // Where char is signed, a byte from 0x80 up would shift to a negative index without the
        // cast; the mask below yields 0 to 15 either way.
        saltDigits += digits[static_cast<std::uint8_t>(byte) >> 4];
        saltDigits += digits[byte & 0xF];
    }
    return "$sha256$" + saltDigits + Hex(Sha256(salt + password));
}

TEST(Password, IsKeptAsASlowSaltedDigestThatGivesNothingAway)
{
    const std::optional<QelIString> first = StoredPassword("open sesame");
    const std::optional<QelIString> second = StoredPassword("open sesame");
    ASSERT_TRUE(first && second);
    // Equal passwords give different texts, so a stored text can't be checked by storing the
    // password again and comparing.
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(first->starts_with("$argon2id$")) << *first;
    EXPECT_EQ(first->find("open sesame"), QelIString::npos);

    EXPECT_TRUE(PasswordMatches(*first, "open sesame"));
    EXPECT_TRUE(PasswordMatches(*second, "open sesame"));
    for (const char* wrong : {"", "open", "open sesame ", "Open sesame"})
        EXPECT_FALSE(PasswordMatches(*first, wrong)) << wrong;
    // An empty password is stored as an empty text, with no digest.
    EXPECT_EQ(StoredPassword(""), QelIString());
}

// What older designers wrote still opens with its password; a damaged digest opens with nothing, its own text least.
TEST(Password, OlderFormsMatchTheirPasswordAndADamagedDigestMatchesNothing)
{
    const std::string salt = "sixteen bytes!!!";
    const std::string older = SaltedDigest(salt, "open sesame");
    EXPECT_TRUE(PasswordMatches(older, "open sesame"));
    EXPECT_FALSE(PasswordMatches(older, "open sesam"));
    // A text without a digest's prefix is compared as it stands.
    EXPECT_TRUE(PasswordMatches("plain", "plain"));
    EXPECT_FALSE(PasswordMatches("plain", "plan"));

    const std::string slow = *StoredPassword("open sesame");
    // The first 8 characters of the older form are its prefix, so "zz" and "-1" replace the first
    // salt byte's digits. In the slow form, character 9 is the '$' after the name: one row changes
    // the name before it, the next drops it.
    const std::string damaged[] = {
        "$sha256$",
        older.substr(0, older.size() - 1),
        older + "0",
        older.substr(0, 8) + "zz" + older.substr(10),
        older.substr(0, 8) + "-1" + older.substr(10),
        "$argon2id$",
        slow.substr(0, slow.size() - 4),
        slow.substr(0, slow.rfind('$')),
        slow + std::string(200, 'A'),
        "$argon2i" + slow.substr(9),
        slow.substr(0, 9) + slow.substr(10),
        "$sha256" + older.substr(8),
    };
    for (const std::string& stored : damaged) {
        // Were a damaged digest taken for a plain password, its own text would match here.
        EXPECT_FALSE(PasswordMatches(stored, stored)) << stored;
        EXPECT_FALSE(PasswordMatches(stored, "open sesame")) << stored;
    }
}

} // namespace
} // namespace qel::designer
