#pragma once

#include <cstddef>
#include <cstdint>

namespace qel {

/// The place of one option in a stored word. A class keeps one list of these for reading and for writing.
template <class Owner>
struct OptionBit {
    std::uint16_t bit;
    bool Owner::*field;
};

template <class Object, class Owner, std::size_t Count>
std::uint16_t PackOptions(const Object& object, const OptionBit<Owner> (&options)[Count])
{
    std::uint16_t word = 0;
    for (const auto& option : options) {
        if (object.*option.field)
            word |= option.bit;
    }
    return word;
}

template <class Object, class Owner, std::size_t Count>
void UnpackOptions(Object& object, const OptionBit<Owner> (&options)[Count], std::uint16_t word)
{
    for (const auto& option : options)
        object.*option.field = (word & option.bit) != 0;
}

} // namespace qel
