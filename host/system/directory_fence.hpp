#pragma once

#include <string>
#include <vector>

namespace qel::host {

/// For tests: while it lives, the program can neither enter a directory outside these nor make, change, rename or
/// remove anything there, as if it had no right to. It may still read anywhere. One can exist at a time.
class DirectoryFence {
public:
    explicit DirectoryFence(const std::vector<std::string>& directories);
    DirectoryFence(const DirectoryFence&) = delete;
    DirectoryFence& operator=(const DirectoryFence&) = delete;
    ~DirectoryFence();

    /// Asked before each such call with the path that it names. When it answers true, it has set `errno`.
    static bool Keeps(const std::string& path);

private:
    std::vector<std::string> inside; ///< absolute, each ending with a slash
};

} // namespace qel::host
