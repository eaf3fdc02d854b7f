/*
 * Reads an environment variable by converting its name to the system's code set and its value
 * back; a name that cannot be converted counts as not set.
 */
#include "foundation/i18n/environment.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "host/system/environment.hpp"

namespace qel {

OwnedText OsGetEnv(const QelIChar* name)
{
    const QelCodeSetData& codeSet = QelCodeSetData::Current();
    const std::optional<std::string> variable = codeSet.ConvertToOS(name);
    const std::optional<std::string> value = variable ? host::GetEnvironment(*variable) : std::nullopt;
    return value ? OwnedText(codeSet.ConvertFromOS(value->c_str())) : OwnedText();
}

} // namespace qel
