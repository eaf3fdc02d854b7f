/*
 * Feeds each fuzz input unchanged to the font decoder and drops the result.
 */
#include "fuzz_input.hpp"
#include "host/raster/font.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qel::host::Font::Decode({data, size});
    return 0;
}
