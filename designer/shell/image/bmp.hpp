#pragma once

#include "foundation/images/image_records.hpp"
#include "foundation/text/ichar.hpp"

// Pictures of sixteen colours as BMP files. Beside the codes below, both functions answer the errors of a disk file.

namespace qel::designer {

enum : int {
    BMP_BAD_EXPORT_NAME = 10, ///< it does not end in ".bmp"
    BMP_BAD_IMPORT_NAME = 11,
    BMP_BAD_FILE_HEADER = 12, ///< also: the file does not open
    BMP_BAD_INFO_HEADER = 13, ///< cut short, or of a kind that is not read
    BMP_BAD_SIZE = 14,
};

inline constexpr int mostBmpPixels = 32767;

/// Reads an uncompressed file of one or four bits a pixel. A file that is refused leaves the record as it was.
int ReadBmp(const QelIChar* path, QelImageRecord& record);
/// Writes four bits a pixel; empty pixels come out white.
int WriteBmp(const QelIChar* path, const QelImageRecord& record);

/// The closest of the sixteen standard colours; the lowest one on a tie.
QelColor NearestColor(std::uint8_t blue, std::uint8_t green, std::uint8_t red);

} // namespace qel::designer
