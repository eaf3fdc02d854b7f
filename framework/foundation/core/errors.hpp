#pragma once

namespace qel {

/// What went wrong, as kept in an object's `error` or answered by a call. Nothing throws.
enum QelErrorCode : int {
    ERROR_NONE = 0,
    ERROR_INVALID = 1,          ///< a text did not parse, or a name is unknown
    ERROR_NOT_FOUND = 2,        ///< no such file or entry
    ERROR_OUT_OF_RANGE = 5,     ///< outside every allowed range
    ERROR_BELOW_RANGE = 6,      ///< below a range that has only a lower bound
    ERROR_ABOVE_RANGE = 7,      ///< above a range that has only an upper bound
    ERROR_MISMATCH = 8,         ///< the entry belongs to another class
    ERROR_WRONG_CLASS = 9,      ///< a value of another class was given
    ERROR_READ_ONLY = 10,       ///< the storage cannot be changed
    ERROR_NO_TABLE = 11,        ///< language data holds no messages
    ERROR_INVALID_ALLOWED = 12, ///< the value is invalid, and the user lets it stand
    ERROR_CONSTRUCTION = 13,    ///< the display did not start, or a picture cannot be used
    ERROR_FILE_OPEN = 14,
    ERROR_FILE_SEEK = 15,
    ERROR_FILE_READ = 16, ///< also: what was read is malformed
    ERROR_FILE_WRITE = 17,
    ERROR_FILE_FORMAT = 18, ///< not a data file of this version
    ERROR_FAILED = -1,      ///< a failure without a more particular reason
};

/// The answer of a call that tells only whether it succeeded.
constexpr int StatusCode(bool succeeded)
{
    return succeeded ? ERROR_NONE : ERROR_FAILED;
}

} // namespace qel
