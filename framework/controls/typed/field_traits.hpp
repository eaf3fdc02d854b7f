#pragma once

#include "controls/typed/date_fields.hpp"
#include "controls/typed/field_messages.hpp"
#include "controls/typed/number_fields.hpp"

namespace qel {

struct UsualFieldTraits {
    /// The buttons of a message about the ranges, unless the field allows invalid values.
    static constexpr QelMessageButtons rangeButtons = QEL_BUTTON_CANCEL;
    /// Where the formats come from in which a number's bounds are written.
    static constexpr auto boundFormats = &QelString::OutputFormat;
    /// `Validate` reads the text anew, and puts the value in the place of one that it refuses silently. Otherwise it
    /// judges the value as it was last read, leaves the text alone, and sets `invalid` for a fault.
    static constexpr bool validatesText = true;
    /// `Validate` begins by clearing `invalid`.
    static constexpr bool clearsInvalid = true;
};

/// What sets one typed field apart from the others. What depends only on its data class is in value_rules.hpp.
template <class Field>
struct FieldTraits;

template <>
struct FieldTraits<QelInteger> : UsualFieldTraits {
    static constexpr QelMessageSet messages = integerFieldMessages;
    static constexpr auto setData = &QelInteger::SetIntegerData;
    static constexpr bool clearsInvalid = false;
};

template <>
struct FieldTraits<QelReal> : UsualFieldTraits {
    static constexpr QelMessageSet messages = realFieldMessages;
    static constexpr auto setData = &QelReal::SetRealData;
};

template <>
struct FieldTraits<QelBignum> : UsualFieldTraits {
    static constexpr QelMessageSet messages = bignumFieldMessages;
    static constexpr auto setData = &QelBignum::SetBignumData;
    static constexpr auto boundFormats = &QelString::InputFormat;
};

template <>
struct FieldTraits<QelDate> : UsualFieldTraits {
    static constexpr QelMessageSet messages = dateFieldMessages;
    static constexpr auto setData = &QelDate::SetDateData;
    static constexpr QelMessageButtons rangeButtons = QEL_BUTTON_OK;
    static constexpr bool validatesText = false;
    static constexpr bool clearsInvalid = false;
};

template <>
struct FieldTraits<QelTime> : UsualFieldTraits {
    static constexpr QelMessageSet messages = timeFieldMessages;
    static constexpr auto setData = &QelTime::SetTimeData;
    static constexpr QelMessageButtons rangeButtons = QEL_BUTTON_OK | QEL_BUTTON_CANCEL;
};

template <>
struct FieldTraits<QelUTime> : UsualFieldTraits {
    static constexpr QelMessageSet messages = utimeFieldMessages;
    static constexpr auto setData = &QelUTime::SetUTimeData;
    static constexpr QelMessageButtons rangeButtons = QEL_BUTTON_OK | QEL_BUTTON_CANCEL;
};

} // namespace qel
