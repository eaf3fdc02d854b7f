/*
 * Runs the pelk program as a child process on small definitions and checks its exit status, its
 * messages and the data file it leaves. Run starts the program and fills output and errors; Build
 * first writes the definition and aims at scratch.vdf. Saved then reopens that file from disk to
 * compare raw entries, while Load reads it as a code set to try conversions. Existing content has
 * to be put into storage and saved before the program runs, since the two share nothing but the
 * file.
 */
#include "foundation/i18n/code_set_data.hpp"
#include "host/system/environment.hpp"
#include "support/child_process.hpp"
#include "support/foreign_names.hpp"
#include "support/scratch_storage.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iconv.h>
#include <sys/resource.h>

namespace qel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// The bytes in another encoding, by the C library; empty when it has no such character.
std::string Iconv(iconv_t converter, std::string input)
{
    char buffer[8];
    char* from = input.data();
    char* to = buffer;
    std::size_t unread = input.size();
    std::size_t room = sizeof buffer;
    // iconv returns the number of irreversible conversions, or -1 on failure, so 0 accepts exact
    // results alone. By then it has moved the output pointer past the last byte written, which
    // gives the length.
    return iconv(converter, &from, &unread, &to, &room) == 0 ? std::string(buffer, to) : "";
}

std::string BytesOf(int code)
{
    // The high byte comes first: 0x82A0 gives \x82\xA0, while 0x41 gives the single byte A.
    const std::string both{static_cast<char>(code >> 8), static_cast<char>(code)};
    return code > 0xFF ? both : both.substr(1);
}

int CodeIn(const std::string& bytes)
{
    int code = 0;
    // The bytes must be unsigned: as a negative char, \xA0 would set the upper bits and spoil the
    // code. \x82\xA0 gives 0x82A0.
    for (const unsigned char byte : bytes)
        code = code << 8 | byte;
    return code;
}

/// Runs the real program. Its usual target is the file of the scratch storage.
struct Pelk : testing::Test, test::ScratchStorage {
    int Run(const test::Words& arguments)
    {
        // The shell sends the error stream to a file, so that output holds standard output alone.
        // exec puts the program in the shell's place, and its exit status is the one Finish
        // returns. The quoted "$@" passes arguments such as P* and the empty name unchanged.
        test::Words command{"sh", "-c", R"(exec "$0" "$@" 2>errors)", PELK_PROGRAM};
        command.insert(command.end(), arguments.begin(), arguments.end());
        test::ChildProcess program(command);
        // The output is read before the wait, because a program that fills the pipe would
        // otherwise never end.
        output = program.ReadToEnd();
        const int status = program.Finish();
        errors = directory.Read("errors");
        return status;
    }

    int Build(const std::string& definition)
    {
        directory.Write("page.def", definition);
        return Run({"page.def", "scratch.vdf", "Page"});
    }

    /// The bytes of every entry of a directory in the saved file.
    static std::map<std::u16string, std::string> Saved(const char16_t* path = u"~QelCodeSetData~Page")
    {
        std::map<std::u16string, std::string> entries;
        QelStorage saved(u"scratch.vdf", FILE_READ);
        saved.ChDir(path);
        QelFindInfo info;
        for (int status = saved.FindFirst(info, u"*"); status == 0; status = saved.FindNext(info, u"*")) {
            // The entry is made before the open, so a name that does not open as a file still
            // appears, with no bytes.
            std::string& bytes = entries[info.name];
            if (const auto file = saved.Open(info.name.c_str(), FILE_READ)) {
                bytes.resize(file->Length());
                file->ReadBytes(bytes.data(), file->Length());
            }
        }
        return entries;
    }

    static QelCodeSetData Load(const char16_t* name = u"Page")
    {
        QelStorage saved(u"scratch.vdf", FILE_READ);
        QelDataPersistence reader(&saved);
        return {name, reader};
    }

    std::string output;
    std::string errors;
};

TEST_F(Pelk, WritesTheStoredForm)
{
    ASSERT_EQ(Build("LEADIN\n0xE0 0xEF\n\nMAP\n0xE9 0x82\n"), 0) << errors;
    EXPECT_THAT(output, testing::MatchesRegex("[^\n]*5\\.10\n\n"));

    // A block is two leading bytes and 256 entries of two bytes, 514 in all. The s suffix keeps
    // the zero bytes, which would otherwise end the string.
    const auto block = [](const std::string& filler, int key, const std::string& value) {
        std::string bytes = "\0\xFF"s;
        for (int index = 0; index < 256; ++index)
            bytes += index == key ? value : filler;
        return bytes;
    };
    // Codes are stored low byte first: 0x82 is \x82\0. Unmapped entries hold 0 towards the local
    // side and 0xFFFD towards Unicode. The lead range 0xE0 to 0xEF has no mappings, so it adds no
    // blocks.
    const decltype(Saved()) expected{
        {u"objectData", ""},
        {u"unicodeToLocal", "\0\0\0\0\0\0"s},
        {u"unicodeToLocal.0", block("\0\0"s, 0xE9, "\x82\0"s)},
        {u"localToUnicode", "\x01\0\0\0\xE0\xEF\xFD\xFF"s},
        {u"localToUnicode.0", block("\xFD\xFF", 0x82, "\xE9\0"s)},
    };
    EXPECT_EQ(Saved(), expected);
    EXPECT_THAT(directory.Read("scratch.vdf"), testing::StartsWith("Orvo Data File Version 5.1U\x1A"));
}

TEST_F(Pelk, ShiftJisConvertsAsIconvDoes)
{
    iconv_t decoder = iconv_open("UCS-2BE", "SHIFT_JIS");
    iconv_t encoder = iconv_open("SHIFT_JIS", "UCS-2BE");
    ASSERT_NE(reinterpret_cast<std::intptr_t>(decoder), -1);

    // The local code comes first, as in most published tables.
    std::string definition = "LEADIN\n0x81 0x9F\n0xE0 0xFC\nMAP\n";
    std::map<int, std::string> decoded;
    // Zero is left out because the converters take strings that end at a zero. A pair such as
    // 0x4141 decodes to two characters, four bytes, and fails the size test, so it is not taken
    // for a double-byte code.
    for (int code = 1; code <= 0xFFFF; ++code) {
        if (const std::string unicode = Iconv(decoder, BytesOf(code)); unicode.size() == 2) {
            decoded[code] = unicode;
            definition += std::to_string(code) + '\t' + std::to_string(CodeIn(unicode)) + '\n';
        }
    }
    ASSERT_GT(decoded.size(), 7000U);
    directory.Write("page.def", definition);
    // The 2 and 1 name the columns of Unicode and of the local code, since the table above has the
    // local code first.
    ASSERT_EQ(Run({"page.def", "2", "1", "scratch.vdf", "Page"}), 0) << errors;

    const QelCodeSetData codeSet = Load();
    ASSERT_EQ(codeSet.Error(), ERROR_NONE);
    for (const auto& [code, unicode] : decoded) {
        const std::u16string text(1, CodeIn(unicode));
        ASSERT_EQ(codeSet.ConvertFromOS(BytesOf(code).c_str()), text) << code;
        ASSERT_EQ(codeSet.ConvertToOS(text.c_str()), Iconv(encoder, unicode)) << code;
    }
    iconv_close(decoder);
    iconv_close(encoder);
}

TEST_F(Pelk, TheExampleWorks)
{
    EXPECT_EQ(Run({EXAMPLES_DIRECTORY "/accents.def", "1", "2"}), 0);
    ASSERT_EQ(Run({EXAMPLES_DIRECTORY "/accents.def", "scratch.vdf", "Accents"}), 0);
    // The euro sign becomes two bytes, and the Cyrillic letter, which has no mapping, becomes the
    // replacement.
    EXPECT_EQ(Load(u"Accents").ConvertToOS(u"café €Ж"), "caf\x82 \xE0\x41?");
}

TEST_F(Pelk, ASecondRunReplacesTheTablesAndNothingElse)
{
    storage.MkDir(u"~QelCodeSetData");
    storage.MkDir(u"~QelCodeSetData~Page", {QelCodeSetData::className, QelCodeSetData::classID});
    storage.MkDir(u"~QelCodeSetData~Other");
    SetBytes(u"~QelCodeSetData~Page~isoToLocal", "AAB");
    SetBytes(u"~QelCodeSetData~Other~unicodeToLocal.30", "kept");
    ASSERT_EQ(storage.Save(), 0);

    const std::string small = "LEADIN\n0x81 0x9F\nMAP\n0x41 0x41\n";
    ASSERT_EQ(Build(small), 0) << errors;
    const auto expected = Saved();
    // The added line opens one block in each direction, for the high bytes 0x30 and 0x82, hence
    // two more entries. The next run must remove both again.
    ASSERT_EQ(Build(small + "0x3042 0x82A0\n"), 0);
    EXPECT_EQ(Saved().size(), expected.size() + 2);
    ASSERT_EQ(Build(small), 0);

    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(Saved()[u"isoToLocal"], "AAB");
    EXPECT_EQ(Saved(u"~QelCodeSetData~Other")[u"unicodeToLocal.30"], "kept");
}

// A directory that the program's text cannot hold, named relative or from the root, is written into all the same.
TEST_F(Pelk, WritesIntoADirectoryWhoseNameItCannotHold)
{
    for (const auto& [localeName, name] : test::foreignNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        const std::string place = std::string(localeName) + "/" + name;
        directory.Write(place + "/page.def", "SHIFT\n0x81 0x9F\n");
        for (const std::string& target : {place + "/out.vdf", directory.Path(place) + "/full.vdf"}) {
            EXPECT_EQ(Run({place + "/page.def", target, "Page"}), 0) << target << errors;
            EXPECT_EQ(errors, "");
        }
        EXPECT_THAT(directory.Names(place), testing::ElementsAre("full.vdf", "out.vdf", "page.def"));
    }
}

// A data file named without its extension, in a directory that another beside it looks like, is the one that the
// argument names, relative or from the root.
TEST_F(Pelk, ADataFileNamedWithoutItsExtensionBesideALookAlikeIsTheOneNamed)
{
    for (const auto& [localeName, one, other] : test::alikeNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        // The first byte of the name keeps the rounds in separate directories. The mask makes it
        // positive where char is signed: \xE9 gives 233.
        const std::string pair = "pair-" + std::to_string(one[0] & 0xFF);
        directory.Write(pair + "/" + one + "/page.def", "SHIFT\n0x81 0x9F\n");
        directory.Write(pair + "/" + other + "/page.def", "SHIFT\n0x81 0x9F\n");
        const std::string place = pair + "/" + one;
        for (const std::string& target : {place + "/out", directory.Path(place) + "/full"}) {
            EXPECT_EQ(Run({place + "/page.def", target, "Page"}), 0) << target << errors;
            EXPECT_EQ(errors, "");
        }
        EXPECT_THAT(directory.Names(place), testing::ElementsAre("full.vdf", "out.vdf", "page.def"));
        EXPECT_THAT(directory.Names(pair + "/" + other), testing::ElementsAre("page.def"));
    }
}

/// The least processor time that the program takes for one run in a few, which other work on the machine hardly
/// moves.
double LeastSecondsOfRun(const std::function<void()>& run)
{
    // RUSAGE_CHILDREN covers children that have ended and been waited for, so the measured
    // function must wait for its program, as Run does. The total only grows, and a run is the
    // difference of two readings.
    const auto used = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    };
    double least = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double before = used();
        run();
        const double seconds = used() - before;
        least = attempt == 0 ? seconds : std::min(least, seconds);
    }
    return least;
}

// What a store clears away beside its file costs what it finds there, not what the directory holds.
TEST_F(Pelk, StoresBesideManyFilesAsQuicklyAsBesideFew)
{
    directory.Write("few/page.def", "SHIFT\n0x81 0x9F\n");
    directory.Write("many/page.def", "SHIFT\n0x81 0x9F\n");
    for (int number = 0; number < 20'000; ++number)
        directory.Write("many/\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE " + std::to_string(number), "");
    const auto store = [&](const std::string& place) {
        // The place is captured by value, so the function does not depend on the caller's string.
        return [this, place] { EXPECT_EQ(Run({place + "/page.def", place + "/out.vdf", "Page"}), 0) << errors; };
    };
    const double few = LeastSecondsOfRun(store("few"));
    EXPECT_LT(LeastSecondsOfRun(store("many")), 3 * few);
}

TEST_F(Pelk, AnErrorEndsWithOneAndChangesNothing)
{
    storage.MkDir(u"~QelCodeSetData");
    // A file stands where the code set Stream would need its directory, which makes that case fail
    // while writing.
    SetBytes(u"~QelCodeSetData~Stream", "not a directory");
    ASSERT_EQ(storage.Save(), 0);
    ASSERT_EQ(Build("SHIFT\n0 0\n"), 0) << errors;
    directory.Write("faulty.def", "MAP\n1 2\n");
    directory.Write("notes.txt", "not a data file");
    const std::string before = directory.Read("scratch.vdf");
    // The Build above has already created the errors file, so the later runs do not change this
    // list.
    const auto namesBefore = directory.Names();

    const struct {
        test::Words arguments;
        const char* error; ///< null for the usage text
    } cases[] = {
        {{}, nullptr},
        {{"missing.def"}, nullptr},
        {{".", "scratch.vdf", "New"}, nullptr},
        {{"page.def", "scratch.vdf"}, nullptr},
        {{"page.def", "437.vdf", "New"}, nullptr},
        {{"page.def", "0", "2", "scratch.vdf", "New"}, nullptr},
        {{"faulty.def", "scratch.vdf", "Page"}, "SHIFT or LEADIN must be defined\n"},
        {{"page.def", "notes.txt", "New"}, "is not a data file"},
        {{"page.def", "missing/new.vdf", "New"}, "cannot be opened"},
        {{"page.def", "scratch.vdf", "Stream"}, "could not be written"},
        {{"page.def", "new.vdf", ""}, "cannot be the name"},
        {{"page.def", "scratch.vdf", ".."}, "cannot be the name"},
        {{"page.def", "scratch.vdf", "Page~x"}, "cannot be the name"},
        {{"page.def", "scratch.vdf", "P*"}, "cannot be the name"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.arguments));
        EXPECT_EQ(Run(each.arguments), 1);
        // The usage text goes to standard output, other messages to the error stream.
        EXPECT_THAT(each.error ? errors : output, HasSubstr(each.error ? each.error : "usage: pelk deffile"));
        // Comparing inside ASSERT_TRUE keeps the binary file out of the failure message. It stops
        // at the first change, as later cases would be measured against a damaged file.
        ASSERT_TRUE(directory.Read("scratch.vdf") == before);
        EXPECT_EQ(directory.Names(), namesBefore);
    }
    EXPECT_EQ(directory.Read("notes.txt"), "not a data file");
}

} // namespace
} // namespace qel
