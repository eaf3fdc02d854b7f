#pragma once

#include "foundation/core/class_ids.hpp"
#include "foundation/text/ichar.hpp"

namespace qel {

/// One row of a table of messages. A table ends with `endOfMessages`.
struct QelMessageEntry {
    static constexpr int noHotKey = -1;

    constexpr bool IsEnd() const { return numberID == 0 && !stringID; }

    const QelIChar* text = nullptr;
    QelNumberID numberID = 0;
    const QelIChar* stringID = nullptr;
    QelIChar hotKeyChar = 0;
    int hotKeyIndex = noHotKey; ///< where the hot key stands in the text
};

/// The usual first row of a table: what stands in for a message that the table lacks.
inline constexpr QelMessageEntry defaultMessage{QEL_ITEXT(""), -1};
inline constexpr QelMessageEntry endOfMessages{.hotKeyIndex = 0};

/// A class's built-in messages, and the name under which their translations are stored.
///
///     inline constexpr QelMessageEntry thingMessageTable[] = {defaultMessage, {"Open", 1}, endOfMessages};
///     inline constexpr QelMessageSet thingMessages{"Thing", thingMessageTable};
struct QelMessageSet {
    const QelIChar* name;
    const QelMessageEntry* table;
};

} // namespace qel
