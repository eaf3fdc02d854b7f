#include "host/secrets/password_hash.hpp"

#include <array>
#include <sodium.h>

namespace qel::host {
namespace {

// Argon2id, at the costs meant for a person who waits on the answer.
constexpr unsigned long long operations = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr std::size_t memory = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
constexpr std::string_view prefix = crypto_pwhash_argon2id_STRPREFIX;

bool Ready()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::string HashPassword(std::string_view password)
{
    std::array<char, crypto_pwhash_argon2id_STRBYTES> digest{};
    if (!Ready() ||
        crypto_pwhash_argon2id_str(digest.data(), password.data(), password.size(), operations, memory) != 0)
        return {};
    return digest.data();
}

bool PasswordHashMatches(std::string_view digest, std::string_view password)
{
    // The library reads the digest up to its terminator, which the text must hold within the room of one.
    if (!Ready() || !LooksLikePasswordHash(digest) || digest.size() >= crypto_pwhash_argon2id_STRBYTES ||
        digest.find('\0') != std::string_view::npos)
        return false;
    const std::string terminated(digest);
    return crypto_pwhash_argon2id_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

bool LooksLikePasswordHash(std::string_view text)
{
    return text.starts_with(prefix);
}

} // namespace qel::host
