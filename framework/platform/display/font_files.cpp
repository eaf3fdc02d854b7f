/*
 * Reads a whole font file into memory, searching the disk before the built-in fonts and answering
 * an empty vector on failure.
 */
#include "platform/display/font_files.hpp"

#include "host/raster/font.hpp"
#include "host/system/environment.hpp"
#include "host/system/file.hpp"

#include <sstream>

namespace qel {

namespace {

/// No font is nearly this large, so a file that is need not be read.
constexpr std::int64_t largestFontFile = 1 << 20;

std::unique_ptr<host::File> OpenAlongPaths(const std::string& name)
{
    // A name from the root is not searched for: if it does not open, null goes back at once.
    if (auto file = host::File::Open(name, host::OpenMode::Read); file || name.starts_with('/'))
        return file;
    for (const char* variable : {"METAPATH", "PATH"}) {
        std::istringstream directories(host::GetEnvironment(variable).value_or(""));
        for (std::string path; std::getline(directories, path, ':');) {
            // An empty entry would turn the name into one at the root.
            if (path.empty())
                continue;
            if (auto file = host::File::Open(path.append("/").append(name), host::OpenMode::Read))
                return file;
        }
    }
    return nullptr;
}

} // namespace

std::vector<std::uint8_t> ReadFontFile(const std::string& name)
{
    const std::unique_ptr<host::File> file = OpenAlongPaths(name);
    if (!file) {
        // Built-in fonts stand in only when no file opens; one that is too large or read short
        // gives an empty result.
        const std::span<const std::uint8_t> builtIn = host::BuiltInFontFile(name);
        return {builtIn.begin(), builtIn.end()};
    }
    if (file->Length() > largestFontFile)
        return {};
    std::vector<std::uint8_t> bytes(file->Length());
    if (file->Read(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
        return {};
    return bytes;
}

} // namespace qel
