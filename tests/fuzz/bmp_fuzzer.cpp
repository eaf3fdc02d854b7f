/*
 * Hands the fuzzer's bytes to ReadBmp as a .bmp file and writes an accepted image back over it.
 */
#include "designer/shell/image/bmp.hpp"
#include "fuzz_input.hpp"

using namespace qel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputFile file({data, size}, ".bmp");
    QelImageRecord record;
    if (designer::ReadBmp(file.Path(), record) == 0)
        designer::WriteBmp(file.Path(), record);
    return 0;
}
