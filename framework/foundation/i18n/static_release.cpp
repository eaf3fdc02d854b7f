#include "foundation/i18n/static_release.hpp"

#include <algorithm>
#include <vector>

namespace qel {
namespace {

struct QelStaticRelease {
    QelReleaseFunction release;
    QelReloadFunction reload;
    QelClassID kind;
};

std::vector<QelStaticRelease>& Registry()
{
    static std::vector<QelStaticRelease> rows;
    return rows;
}

auto FindRow(QelReleaseFunction release, QelReloadFunction reload)
{
    return std::ranges::find_if(
        Registry(), [&](const QelStaticRelease& row) { return row.release == release && row.reload == reload; });
}

void ReleaseAll()
{
    // One row at a time: releasing one object may register or withdraw another.
    for (auto& rows = Registry(); !rows.empty();) {
        const QelReleaseFunction release = rows.front().release;
        rows.erase(rows.begin());
        if (release)
            release(true);
    }
}

void ReloadLanguageStatics()
{
    for (const QelStaticRelease& row : std::vector(Registry())) {
        if (row.kind != ID_LANGUAGE_DATA || !row.reload)
            continue;
        if (row.release)
            row.release(true);
        row.reload();
    }
}

} // namespace

bool RegisterStaticRelease(QelReleaseFunction release, QelReloadFunction reload, QelClassID kind)
{
    if (!release && !reload)
        return false;
    if (FindRow(release, reload) == Registry().end())
        Registry().push_back({release, reload, kind});
    return true;
}

bool UnregisterStaticRelease(QelReleaseFunction release, QelReloadFunction reload)
{
    const auto row = FindRow(release, reload);
    if (row == Registry().end())
        return false;
    Registry().erase(row);
    return true;
}

void ReleaseStatics(bool all)
{
    if (all)
        ReleaseAll();
    else
        ReloadLanguageStatics();
}

} // namespace qel
