/*
 * Computes the SHA-256 digest of a message held whole in memory. Sha256 pads a copy of it to full
 * blocks and passes them in order to Compress, which expands each with Schedule and mixes it into
 * the running state; the final state, as bytes, is the digest. All additions are meant to wrap at
 * 32 bits, which the unsigned Word provides.
 */
#include "designer/shell/files/sha256.hpp"

#include <algorithm>
#include <bit>
#include <string>

namespace qel::designer {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;

constexpr std::size_t blockSize = 64;
constexpr std::size_t lengthSize = 8;

/// The fractions of the square roots of the first primes, and of their cube roots.
constexpr State initialState = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};
constexpr std::array<Word, 64> roundConstants = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

// Appends a byte 0x80, then zeros, then the length in eight bytes. A message of 3 bytes gets 52
// zeros and fills one block; one of 56 bytes has no room left for the length and grows to 128.
std::string Padded(std::string_view message)
{
    std::string padded(message);
    padded += '\x80';
    while ((padded.size() + lengthSize) % blockSize != 0)
        padded += '\0';
    // Counts the bits of the message alone, without the padding: 3 bytes give 24.
    const std::uint64_t bits = std::uint64_t{message.size()} * 8;
    // The highest byte of the length goes first.
    for (int shift = 56; shift >= 0; shift -= 8)
        padded += static_cast<char>(bits >> shift);
    return padded;
}

std::array<Word, 64> Schedule(std::string_view block)
{
    std::array<Word, 64> words{};
    // Four bytes make a word, the first one highest. The cast keeps a byte from 0x80 up from being
    // sign-extended over the bytes already shifted in.
    for (std::size_t i = 0; i < blockSize; ++i)
        words[i / 4] = words[i / 4] << 8 | static_cast<std::uint8_t>(block[i]);
    // Starts at 16 because each new word reaches back sixteen places.
    for (std::size_t i = blockSize / 4; i < words.size(); ++i) {
        const Word early = words[i - 15];
        const Word late = words[i - 2];
        words[i] = words[i - 16] + words[i - 7] + (std::rotr(early, 7) ^ std::rotr(early, 18) ^ early >> 3) +
                   (std::rotr(late, 17) ^ std::rotr(late, 19) ^ late >> 10);
    }
    return words;
}

void Compress(State& state, std::string_view block)
{
    const std::array<Word, 64> words = Schedule(block);
    State work = state;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The names are bound to a copy, so the assignment to work below cannot disturb them.
        const auto [a, b, c, d, e, f, g, h] = work;
        const Word choice = (e & f) ^ (~e & g);
        const Word majority = (a & b) ^ (a & c) ^ (b & c);
        const Word first =
            h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + choice + roundConstants[i] + words[i];
        const Word second = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + majority;
        work = {first + second, a, b, c, d + first, e, f, g};
    }
    // Adds the state from before the rounds, without which the rounds could be run backwards.
    std::ranges::transform(state, work, state.begin(), std::plus());
}

} // namespace

Sha256Digest Sha256(std::string_view message)
{
    const std::string padded = Padded(message);
    State state = initialState;
    // Even an empty message is padded to one block, so this runs at least once.
    for (std::size_t start = 0; start < padded.size(); start += blockSize)
        Compress(state, std::string_view(padded).substr(start, blockSize));

    Sha256Digest digest{};
    // Takes each word from its highest byte down: byte 5 is word 1 shifted right by 16.
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

} // namespace qel::designer
