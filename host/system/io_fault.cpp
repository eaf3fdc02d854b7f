/*
 * Counts file calls down in one armed object and makes a single one fail with `EIO`.
 */
#include "host/system/io_fault.hpp"

#include <cerrno>

namespace qel::host {
namespace {

IoFault* armed = nullptr;

} // namespace

IoFault::IoFault(int callsBefore) : callsBefore(callsBefore)
{
    armed = this;
}

IoFault::~IoFault()
{
    armed = nullptr;
}

bool IoFault::Strikes()
{
    // From 2 the count goes 1, 0, -1, so the third call fails; `Struck` then lets the rest
    // through.
    if (!armed || armed->Struck() || --armed->callsBefore >= 0)
        return false;
    errno = EIO;
    return true;
}

} // namespace qel::host
