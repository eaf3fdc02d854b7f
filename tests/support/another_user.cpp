#include "support/another_user.hpp"

#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::test {
namespace {

constexpr mode_t readableFile = 0444;
constexpr mode_t readableDirectory = 0555;
constexpr mode_t unreadable = 0;
constexpr mode_t ownersAgain = 0700;

/// A test that went on with every right would prove nothing, and one left as another user would spoil the next.
void Require(bool done, const std::string& what)
{
    if (!done) {
        std::perror(what.c_str());
        std::abort();
    }
}

} // namespace

AnotherUsersFiles::AnotherUsersFiles(const std::string& workingDirectory, const std::vector<std::string>& readable,
                                     const std::vector<std::string>& unreadableFiles)
{
    for (const std::string& path : readable) {
        struct stat status {};
        Require(stat(path.c_str(), &status) == 0, path);
        SetPermissions(path, S_ISDIR(status.st_mode) ? readableDirectory : readableFile);
    }
    for (const std::string& path : unreadableFiles)
        SetPermissions(path, unreadable);
    if (geteuid() == 0)
        BecomeNobody(workingDirectory);
}

AnotherUsersFiles::~AnotherUsersFiles()
{
    if (switched) {
        Require(setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0 && setgroups(groups.size(), groups.data()) == 0,
                "root");
    }
    // So that the directory can be removed with all that is in it.
    for (const std::string& path : changed)
        chmod(path.c_str(), ownersAgain);
}

void AnotherUsersFiles::SetPermissions(const std::string& path, mode_t permissions)
{
    Require(chmod(path.c_str(), permissions) == 0, path);
    changed.push_back(path);
}

void AnotherUsersFiles::BecomeNobody(const std::string& workingDirectory)
{
    const passwd* nobody = getpwnam("nobody");
    Require(nobody != nullptr, "nobody");
    Require(chown(workingDirectory.c_str(), nobody->pw_uid, nobody->pw_gid) == 0, workingDirectory);

    groups.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
    Require(getgroups(static_cast<int>(groups.size()), groups.data()) >= 0, "getgroups");
    // The real user too, by which the system answers whether a file may be written; the saved one stays root, so
    // that the test can come back.
    constexpr auto root = static_cast<uid_t>(0);
    Require(setgroups(0, nullptr) == 0 && setresgid(nobody->pw_gid, nobody->pw_gid, root) == 0 &&
                setresuid(nobody->pw_uid, nobody->pw_uid, root) == 0,
            "nobody");
    switched = true;
}

} // namespace qel::test
