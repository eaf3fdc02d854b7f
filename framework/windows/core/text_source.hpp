#pragma once

#include "foundation/values/string_data.hpp"

namespace qel {

/// The text that a constructor is given: characters to copy, string data to share, or null for none.
class TextSource {
public:
    TextSource(std::nullptr_t = nullptr) {}
    TextSource(const QelIChar* characters) : characters(characters) {}
    TextSource(QelStringData* data) : data(data) {}

    /// The data for a `DataHandle` to hold: the given one, or else a new one; null for no text.
    [[nodiscard]] QelStringData* ToData() const { return characters ? new QelStringData(characters) : data; }

private:
    const QelIChar* characters = nullptr;
    QelStringData* data = nullptr;
};

} // namespace qel
