#pragma once

namespace qel::host {

/// For tests: while it lives, one call that opens, reads, writes, syncs, closes, links, renames or removes a file
/// fails as on a faulty disk. One can exist at a time.
class IoFault {
public:
    /// Lets that many calls through and fails the next.
    explicit IoFault(int callsBefore);
    IoFault(const IoFault&) = delete;
    IoFault& operator=(const IoFault&) = delete;
    ~IoFault();

    bool Struck() const { return callsBefore < 0; }

    /// Asked before each such call. When it answers true, it has set `errno`.
    static bool Strikes();

private:
    int callsBefore;
};

} // namespace qel::host
