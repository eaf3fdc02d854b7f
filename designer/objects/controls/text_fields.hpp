/*
 * Declares what the text controls share in the property sheet: their ids, the String page, the
 * one-line field's row table and the constructors of four design objects. The ids are unscoped
 * enumerators in the namespace property, which other headers extend, so a name may be declared
 * just once among headers included together.
 */
#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

inline constexpr PropertyPage stringPage{110, "String"};

namespace property {
enum : PropertyID {
    deleteMask = 141,
    formatMask = 142,

    promptTransparent = 150,
    promptHzJustify = 151,
    promptVtJustify = 152,
    promptHotKeyChar = 153,
    promptHotKeyIndex = 154,
    promptAutoSize = 155,

    wordWrap = 190,
    textVerticalScroll = 191,
    textHorizontalScroll = 192,
    textAutoClear = 193,
    textInvalid = 194,
    textUnanswered = 195,
    textViewOnly = 196,
    textHzJustify = 197,
    textMaxLength = 198,

    // Other classes drop rows by these ids: the typed fields remove textCase, password and
    // variableName.
    autoClear = 570,
    invalid = 571,
    textCase = 572,
    password = 573,
    unanswered = 574,
    variableName = 575,
    stringViewOnly = 576,
    hzJustify = 577,
    inputFormat = 578,
    outputFormat = 579,
    range = 580,
    maxLength = 581,
    allowInvalid = 582,
    reportInvalid = 583,
};
} // namespace property

/// The one-line field's own rows, which every class that derives from it shows too.
PropertyTable StringProperties();

extern const QelObjectConstructor NewDesignerString;
extern const QelObjectConstructor NewDesignerFormattedString;
extern const QelObjectConstructor NewDesignerText;
extern const QelObjectConstructor NewDesignerPrompt;

} // namespace qel::designer
