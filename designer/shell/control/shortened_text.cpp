#include "designer/shell/control/shortened_text.hpp"

#include "foundation/core/globals.hpp"
#include "platform/display/display.hpp"

namespace qel::designer {
namespace {

constexpr QelIStringView leftOut = QEL_ITEXT("...");

} // namespace

QelIString ShortenedInTheMiddle(QelIStringView text, int width)
{
    const auto fits = [&](const QelIString& shown) {
        return QelGlobals::display->TextSize(shown.c_str(), static_cast<int>(shown.size())).Width() <= width;
    };
    QelIString shown(text);
    for (std::size_t kept = text.size(); !fits(shown) && kept > 0;) {
        --kept;
        shown = QelIString(text.substr(0, kept - kept / 2)).append(leftOut).append(text.substr(text.size() - kept / 2));
    }
    return shown;
}

} // namespace qel::designer
