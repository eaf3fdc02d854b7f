#include "fuzz_input.hpp"
#include "mapbuilder/definition.hpp"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream input(qel::fuzz::AsText({data, size}));
    std::ostringstream warnings;
    std::ostringstream errors;
    // The columns come from the first byte, as a user may name any of them.
    const qel::mapbuilder::Columns columns{1 + (size > 0 ? data[0] % 3 : 0), 2 + (size > 1 ? data[1] % 3 : 0)};
    qel::mapbuilder::ParseDefinition(input, columns, warnings, errors);
    return 0;
}
