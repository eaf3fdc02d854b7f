#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: the input as text or as parts, and as a file for the readers that take a path.

namespace qel::fuzz {

using Bytes = std::span<const std::uint8_t>;

inline std::string AsText(Bytes bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The input cut at each NUL, so that one input can carry a format and the texts that it is tried on.
inline std::vector<std::string> Parts(Bytes bytes, std::size_t most)
{
    std::vector<std::string> parts(1);
    for (const std::uint8_t byte : bytes) {
        if (byte != 0)
            parts.back() += static_cast<char>(byte);
        else if (parts.size() == most)
            break;
        else
            parts.emplace_back();
    }
    return parts;
}

/// The input as a file of this process's own, removed again at the end.
class InputFile {
public:
    InputFile(Bytes bytes, std::string_view extension) : path(ProcessPrefix() + std::string(extension))
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { std::remove(path.c_str()); }

    const char* Path() const { return path.c_str(); }

private:
    /// Fuzzers that run side by side each have their own.
    static std::string ProcessPrefix()
    {
        static const std::string prefix =
            (std::filesystem::temp_directory_path() / ("orvo-fuzz-" + std::to_string(std::random_device{}()))).string();
        return prefix;
    }

    std::string path;
};

} // namespace qel::fuzz
