// Runs the code of the pelk16 page on the code set "Accents" of "codesets.vdf", which the test made with pelk16.

#include "foundation/i18n/code_set_data.hpp"
#include "foundation/storage/data_persistence.hpp"
#include "foundation/storage/storage.hpp"

#include <cstdio>
#include <optional>
#include <string>

using namespace qel;

int main()
{
#include "pelk.md.inc"
    if (local != "caf\x82") {
        std::printf("not so: the code set turns \"caf\\u00e9\" into \"caf\\x82\"\n");
        return 1;
    }
    return 0;
}
