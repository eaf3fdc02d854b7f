#include "designer/shell/codegen/expression_parser.hpp"
#include "designer/shell/codegen/macro_language.hpp"
#include "fuzz_input.hpp"

using namespace qel;
using namespace qel::designer;

// The first part is a template; the others are the values of a few macros that it may refer to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr const char* names[] = {"BASENAME", "WINDOWS", "DATAFILES", "INCLUDES"};
    const std::vector<std::string> parts = fuzz::Parts({data, size}, 1 + std::size(names));

    QelMacroLanguage language;
    for (std::size_t index = 1; index < parts.size(); ++index)
        language.AddMacro(names[index - 1], parts[index].c_str());
    language.Expand(parts[0].c_str());
    QelExpressionParser::Evaluate(parts[0]);
    return 0;
}
