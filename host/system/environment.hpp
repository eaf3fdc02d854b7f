#pragma once

#include <optional>
#include <string>

namespace qel::host {

/// Nothing when the variable is not set.
std::optional<std::string> GetEnvironment(const std::string& name);

/// The running executable, with links resolved; empty when it cannot be found.
std::string ProgramPath();
std::string ProgramDirectory();

/// Sets an environment variable, or unsets it when the value is null, for as long as it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const char* value);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

private:
    std::string name;
    std::optional<std::string> outer;
};

} // namespace qel::host
