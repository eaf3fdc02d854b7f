#include "foundation/format/format.hpp"
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"
#include "foundation/values/time_data.hpp"
#include "fuzz_input.hpp"

using namespace qel;

namespace {

/// Parses the text with the formats, and prints the value with them, as a field does with the formats of its file.
template <class Data>
void TryFormats(const std::string& text, const std::string& formats)
{
    Data data;
    data.SetText(text.c_str(), formats.c_str());
    data.FormattedText(formats.c_str());
    data.SetText(text.c_str());
}

} // namespace

// The first part is a list of formats, the second a text to read with them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = fuzz::Parts({data, size}, 2);
    const std::string& formats = parts[0];
    const std::string text = parts.size() > 1 ? parts[1] : parts[0];

    TryFormats<QelIntegerData>(text, formats);
    TryFormats<QelRealData>(text, formats);
    TryFormats<QelBignumData>(text, formats);
    TryFormats<QelDateData>(text, formats);
    TryFormats<QelTimeData>(text, formats);
    TryFormats<QelUTimeData>(text, formats);

    // A format of a file may ask for any argument; these are what the framework offers it.
    int number = 0;
    double real = 0;
    QelIString word;
    Sscanf(text.c_str(), formats.c_str(), &number, &real, &word);
    Sprintf(formats.c_str(), number, real, text.c_str());
    return 0;
}
