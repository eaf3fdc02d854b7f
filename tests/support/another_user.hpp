#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace qel::test {

/// While it lives, this process may read the files that it was given as readable but write none of them, nor make
/// anything in such a directory, and may not even read those given as unreadable: as though another user owned them.
/// As root, who may write anything, the process is "nobody" meanwhile, as its real and its effective user, and the
/// test's directory becomes that user's own, so that the rest of it can be used as before.
class AnotherUsersFiles {
public:
    AnotherUsersFiles(const std::string& workingDirectory, const std::vector<std::string>& readable,
                      const std::vector<std::string>& unreadable = {});
    AnotherUsersFiles(const AnotherUsersFiles&) = delete;
    AnotherUsersFiles& operator=(const AnotherUsersFiles&) = delete;
    ~AnotherUsersFiles();

private:
    void SetPermissions(const std::string& path, mode_t permissions);
    void BecomeNobody(const std::string& workingDirectory);

    std::vector<std::string> changed;
    bool switched = false;
    std::vector<gid_t> groups;
};

} // namespace qel::test
