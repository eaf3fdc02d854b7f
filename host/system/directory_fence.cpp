#include "host/system/directory_fence.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace qel::host {
namespace {

namespace fs = std::filesystem;

DirectoryFence* raised = nullptr;

/// Without following links: the fence is meant for a test's own directory, which holds none that lead out.
std::string Normal(const std::string& path)
{
    std::error_code error;
    std::string normal = fs::absolute(path, error).lexically_normal().string();
    if (!normal.ends_with('/'))
        normal += '/';
    return normal;
}

} // namespace

DirectoryFence::DirectoryFence(const std::vector<std::string>& directories)
{
    for (const std::string& directory : directories)
        inside.push_back(Normal(directory));
    raised = this;
}

DirectoryFence::~DirectoryFence()
{
    raised = nullptr;
}

bool DirectoryFence::Keeps(const std::string& path)
{
    const std::string normal = Normal(path);
    if (!raised ||
        std::ranges::any_of(raised->inside, [&](const std::string& open) { return normal.starts_with(open); }))
        return false;
    errno = EACCES;
    return true;
}

} // namespace qel::host
