#include "foundation/values/standard_conversions.hpp"

#include <utility>

namespace qel {
namespace {

struct Family {
    const QelIChar* printLetters;
    PrintConversion print;
    const QelIChar* scanLetters;
    ScanConversion scan;
};

constexpr Family families[] = {
    {QEL_ITEXT("diouxX"), PrintInteger, QEL_ITEXT("dDioOuxX"), ScanInteger},
    {QEL_ITEXT("cs"), PrintString, QEL_ITEXT("sc["), ScanString},
    {QEL_ITEXT("eEfFgG"), PrintReal, QEL_ITEXT("eEfFgG"), ScanReal},
};

} // namespace

void RegisterStandardConversions()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;

    for (const Family& family : families) {
        for (const QelIChar letter : View(family.printLetters))
            RegisterPrintfConversion(letter, family.print);
        for (const QelIChar letter : View(family.scanLetters))
            AddScanConversion(letter, family.scan);
    }
}

} // namespace qel
