/*
 * Reads environment variables, finds the running executable, and sets a variable for a scope; the
 * scoped object records the old value before it writes the new one.
 */
#include "host/system/environment.hpp"

#include "host/system/directories.hpp"

#include <cstdlib>

namespace qel::host {
namespace {

void SetEnvironment(const std::string& name, const char* value)
{
    if (value)
        setenv(name.c_str(), value, 1);
    else
        unsetenv(name.c_str());
}

} // namespace

std::optional<std::string> GetEnvironment(const std::string& name)
{
    if (const char* value = std::getenv(name.c_str()))
        return value;
    return std::nullopt;
}

std::string ProgramPath()
{
    return FollowLinks("/proc/self/exe");
}

std::string ProgramDirectory()
{
    return ParentDirectory(ProgramPath());
}

// The parameter has been moved from by the time `outer` is set, so the member is read; `name` must
// stay declared before `outer`.
ScopedEnvironment::ScopedEnvironment(std::string name, const char* value)
    : name(std::move(name)), outer(GetEnvironment(this->name))
{
    SetEnvironment(this->name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    SetEnvironment(name, outer ? outer->c_str() : nullptr);
}

} // namespace qel::host
