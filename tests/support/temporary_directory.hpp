#pragma once

#include "foundation/text/ichar.hpp"

#include <string>
#include <vector>

namespace qel::test {

/// A new, empty directory that is the current one for as long as this lives, and is then removed with all that is
/// in it. Make it the first member of a fixture, so that files are closed before it goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    /// The absolute path of a name inside it, or its own.
    std::string Path(const std::string& name = {}) const;
    QelIString IPath(const std::string& name = {}) const
    {
        QelIString text;
        for (const unsigned char byte : Path(name))
            text += static_cast<QelIChar>(byte);
        return text;
    }

    /// Makes the directories on the way, too.
    void Write(const std::string& name, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& name) const;
    /// The names in it, or in one of its sub-directories, sorted.
    std::vector<std::string> Names(const std::string& directory = {}) const;

private:
    std::string path;
    std::string outer;
};

} // namespace qel::test
