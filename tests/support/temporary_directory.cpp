/*
 * Enters a uniquely named directory under the system's temporary one and, on destruction, goes
 * back to `outer` and deletes it. mkdtemp fills in the X's in `path` itself, and Path builds the
 * other names on the result. Write makes missing parents first, whereas Read and Names create
 * nothing.
 */
#include "support/temporary_directory.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qel::test {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory()
    : path(fs::canonical(fs::temp_directory_path()) / "orvo-test-XXXXXX"), outer(fs::current_path())
{
    // Going on would let the test loose in whatever directory it was started from.
    if (!mkdtemp(path.data())) {
        std::perror(path.c_str());
        std::abort();
    }
    fs::current_path(path);
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    // The process leaves first, so that its current directory is not the one being deleted. The
    // error code keeps a failure from throwing out of the destructor.
    fs::current_path(outer, ignored);
    fs::remove_all(path, ignored);
}

std::string TemporaryDirectory::Path(const std::string& name) const
{
    return name.empty() ? path : path + '/' + name;
}

void TemporaryDirectory::Write(const std::string& name, const std::string& bytes) const
{
    fs::create_directories(fs::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string TemporaryDirectory::Read(const std::string& name) const
{
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> TemporaryDirectory::Names(const std::string& directory) const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Path(directory)))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace qel::test
