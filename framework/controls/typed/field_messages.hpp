/*
 * Holds the message texts of the typed fields as compile-time tables, each closed by
 * endOfMessages. A message set pairs such a table with a class name. FieldTraits picks the set for
 * a field, the field builds its languageData from it, and TypedField::Report fetches a text from
 * there by its number.
 */
#pragma once

#include "foundation/core/errors.hpp"
#include "foundation/i18n/message_entry.hpp"

// What the typed fields tell the user. The number of a message is the error code that it explains.

namespace qel {

// Translations hold these two as well, although no field finds such an error by itself.
enum : QelNumberID { MESSAGE_INVALID_MONTH = 2, MESSAGE_VALUE_MISSING = 4 };

inline constexpr QelMessageEntry numberFieldMessageTable[] = {
    defaultMessage,
    {"The number %s is invalid.", ERROR_INVALID},
    {"The number %s is not in the range %s.", ERROR_OUT_OF_RANGE},
    {"The number %s is less than %s.", ERROR_BELOW_RANGE},
    {"The number %s is greater than %s.", ERROR_ABOVE_RANGE},
    endOfMessages,
};

inline constexpr QelMessageEntry dateFieldMessageTable[] = {
    defaultMessage,
    {"The date %s is invalid.", ERROR_INVALID},
    {"The date %s has an invalid month name.", MESSAGE_INVALID_MONTH},
    {"A date value must be entered.", MESSAGE_VALUE_MISSING},
    {"The date %s is not in the range %s.", ERROR_OUT_OF_RANGE},
    {"The date %s is before %s.", ERROR_BELOW_RANGE},
    {"The date %s is after %s.", ERROR_ABOVE_RANGE},
    endOfMessages,
};

inline constexpr QelMessageEntry timeFieldMessageTable[] = {
    defaultMessage,
    {"The time %s is invalid.", ERROR_INVALID},
    {"A time value must be entered.", MESSAGE_VALUE_MISSING},
    {"The time %s is not in the range %s.", ERROR_OUT_OF_RANGE},
    {"The time %s is before %s.", ERROR_BELOW_RANGE},
    {"The time %s is after %s.", ERROR_ABOVE_RANGE},
    endOfMessages,
};

inline constexpr QelMessageSet bignumFieldMessages{"QelBignum", numberFieldMessageTable};
inline constexpr QelMessageSet integerFieldMessages{"QelInteger", numberFieldMessageTable};
inline constexpr QelMessageSet realFieldMessages{"QelReal", numberFieldMessageTable};
inline constexpr QelMessageSet dateFieldMessages{"QelDate", dateFieldMessageTable};
inline constexpr QelMessageSet timeFieldMessages{"QelTime", timeFieldMessageTable};
// Takes the time table, so its messages speak of a time although the value has a date too.
inline constexpr QelMessageSet utimeFieldMessages{"QelUTime", timeFieldMessageTable};

} // namespace qel
