/*
 * Hands each fuzz input whole to the PCX decoder and drops the result.
 */
#include "containers/pictures/pcx.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qel::DecodePcx({data, size});
    return 0;
}
