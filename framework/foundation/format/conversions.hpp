#pragma once

#include "foundation/format/format_arguments.hpp"

// The engines only read the format. Each conversion letter is carried out by a function that a data class registers.

namespace qel {

/// Larger widths and precisions count as this one, so that no format can ask for a text without bounds.
inline constexpr int maxFieldWidth = 0x7FFF;

/// What one directive of an output format asks for.
struct PrintDirective {
    QelIChar letter = 0;
    int width = 0;
    std::optional<int> precision;

    bool alternateForm = false;   ///< #
    bool leftJustify = false;     ///< -
    bool zeroPad = false;         ///< 0
    bool showSign = false;        ///< +
    bool space = false;           ///< a space, unless + is given too
    bool alternateDigits = false; ///< a
    bool monetary = false;        ///< $
    bool credit = false;          ///< @
    bool grouped = false;         ///< ,
    bool dataObject = false;      ///< Z
    bool isShort = false;         ///< h
    bool isLong = false;          ///< l, q or L
    bool pointer = false;         ///< the letter was p
};

/// What one directive of an input format asks for.
struct ScanDirective {
    QelIChar letter = 0;
    int width = 0; ///< 0 when none is given

    bool suppress = false;   ///< *
    bool monetary = false;   ///< $
    bool credit = false;     ///< @
    bool grouped = false;    ///< ,
    bool dataObject = false; ///< Z
    bool padded = false;     ///< - : the spaces that justified the value to the left follow it
    bool isShort = false;    ///< h
    bool isLong = false;     ///< l or L
    bool pointer = false;    ///< the letter was p
};

/// How far a scan has come. A conversion moves `input` past what it uses; `format` stands behind its letter.
struct ScanCursor {
    const QelIChar* input;
    const QelIChar* format;

    void SkipSpace();
    /// Moves past the text if the input goes on with it. An empty text never matches.
    bool Skip(QelIStringView text);
};

enum class ScanResult { Mismatch, Skipped, Assigned };

/// Appends its text to the output.
using PrintConversion = void (*)(QelIString& output, const PrintDirective& directive, FormatArguments& arguments);
using ScanConversion = ScanResult (*)(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets);

// Both answer the new row's index, or -1 when all 40 rows are taken. A letter keeps its first conversion.
int RegisterPrintfConversion(QelIChar letter, PrintConversion conversion);
int AddScanConversion(QelIChar letter, ScanConversion conversion);

// Both answer null for a letter that nobody has registered.
PrintConversion FindPrintConversion(QelIChar letter);
ScanConversion FindScanConversion(QelIChar letter);

/// Registers the letters for integers, texts and reals, the first time it is called. The value classes supply it.
void RegisterStandardConversions();

/// Appends the text, filled up to the directive's width: with `fill` on the left, or with spaces on the right.
void AppendPadded(QelIString& output, QelIStringView text, const PrintDirective& directive, QelIChar fill = ' ');

/// Reads the digits of a width or a precision and moves past them; 0 when there are none.
int ReadFieldWidth(const QelIChar*& format);

} // namespace qel
