/*
 * Checks how QelStringData edits its text, when it announces a change, and how it differs between
 * memory of its own and a caller's static buffer. A test chains edits on one object, so each
 * expected text is the input of the next step. Text in its own memory is cut at the limit, while a
 * static buffer may also refuse an edit and stay as it was.
 */
#include "foundation/files/os_files.hpp"
#include "foundation/format/format.hpp"
#include "foundation/values/string_data.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"
#include "support/format_support.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

namespace qel {
namespace {

#define EXPECT_TEXT(data, expected) EXPECT_EQ((data).DuplicateText(), QEL_ITEXT(expected))

TEST(StringData, EachEditIsAnnouncedOnce)
{
    QelStringData data(QEL_ITEXT("abcd"));
    const UpdateCounter updates(data);
    // A null, a text that is not found and an empty text change nothing, so nothing is announced.
    // SetChar does change the text, but its third argument keeps it quiet.
    data.Append(nullptr).Remove(QEL_ITEXT("q")).Insert(1, QEL_ITEXT(""));
    data.SetChar(0, 'A', true);
    EXPECT_EQ(updates.count, 0);

    // The last argument takes only "XY" from "XYZ", which replaces the two characters at 1.
    EXPECT_TEXT(data.Replace(1, 2, QEL_ITEXT("XYZ"), 2), "AXYd");
    // The source is the object's own text, so the edit must not lose it while the text grows.
    EXPECT_TEXT(data.Append(data.Text()), "AXYdAXYd");
    EXPECT_TEXT(data.Remove(QEL_ITEXT("XY")), "AdAXYd");
    EXPECT_EQ(updates.count, 3);
    EXPECT_TEXT('<' + data - QEL_ITEXT("XY") + QEL_ITEXT(">"), "<AdAd>");
}

TEST(StringData, EditsStayWithinTheTextAndItsLimit)
{
    QelStringData data(QEL_ITEXT("abcdefgh"), 5);
    EXPECT_TEXT(data, "abcde");
    // A position below zero becomes 0 and a count beyond the source becomes its length. "xabcde"
    // then loses its end to the limit of 5.
    EXPECT_TEXT(data.Insert(-3, QEL_ITEXT("x"), 99), "xabcd");
    EXPECT_TEXT(data.Delete(3, 99).Insert(99, QEL_ITEXT("y")), "xaby");
    EXPECT_EQ(data.SetChar(5, 'z'), ERROR_OUT_OF_RANGE);
    // A newline separates alternative formats: "id=" does not match, so the second one reads
    // "overlong", cut to five characters.
    data.SetFormattedText(QEL_ITEXT("name=overlong"), QEL_ITEXT("id=%s\nname=%s"));
    EXPECT_TEXT(data, "overl");
    data.SetMaxLength(3);
    EXPECT_EQ(data.FormattedText(QEL_ITEXT("[%5s]")), QEL_ITEXT("[  ove]"));
    // Assigning a plain text also lifts the limit of 3.
    data = QEL_ITEXT("no limit now");
    EXPECT_TEXT(data, "no limit now");
}

TEST(StringData, SetCharBuildsATextInAnyOrder)
{
    QelStringData data(QEL_ITEXT("old text"));
    data.SetChar(1, 0);
    // This character lies behind the terminator at 1 and stays out of sight until 'b' replaces
    // that terminator. The rest of "old text" must not come back with it.
    data.SetChar(2, 'c');
    EXPECT_TEXT(data, "o");
    data.SetChar(1, 'b');
    EXPECT_TEXT(data, "obc");
    // The text still ends at 3, so the 'x' far behind it is stored but not seen, and the next
    // append goes to 3.
    EXPECT_EQ(data.SetChar(300, 'x'), ERROR_NONE);
    EXPECT_TEXT(data += 'd', "obcd");
}

TEST(StringData, StaticDataWorksInTheCallersBuffer)
{
    QelIChar buffer[6] = QEL_ITEXT("ab");
    QelStringData data(buffer, 5, true);
    // "long" and "ab" need six characters where five fit. The insertion is refused as a whole,
    // while the append below takes as much as fits.
    EXPECT_TEXT(data.Insert(0, QEL_ITEXT("long")), "ab");
    data.Append(QEL_ITEXT("cdefgh"));
    EXPECT_EQ(View(buffer), QEL_ITEXT("abcde"));
    // A copy of static data works in the same buffer, so the change shows in the original.
    QelStringData(data).SetText(QEL_ITEXT("through a copy"));
    EXPECT_TEXT(data, "throu");

    // From here the object has memory of its own, and clearing it leaves the caller's buffer
    // alone.
    data.SetStaticData(false);
    data.Clear();
    EXPECT_EQ(View(buffer), QEL_ITEXT("throu"));

    QelStringData bufferless(true);
    bufferless.SetLocalText("not a buffer");
    EXPECT_EQ(bufferless.NewLocalText(), "not a buffer");
}

// A local text is a text, not a name: what it cannot hold comes back as nothing, never as the name of a file in the
// current directory that looks like it, and it makes no name of its own reach a file.
TEST(StringData, ALocalTextIsNoFileName)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    const test::TemporaryDirectory directory;
    directory.Write("files/\xD0\x94\xD0\xB8\xD1\x80", "a file");
    directory.Write("texts/kept", "");
    // Differs in one byte from the name of the file written above, so only a lookup that goes by
    // likeness could find that file.
    const char* const world = "\xD0\xBC\xD0\xB8\xD1\x80";

    QelStringData text;
    text.SetLocalText(world);
    ASSERT_TRUE(host::ChangeDirectory(directory.Path("files")));
#ifdef QEL_WIDE
    EXPECT_EQ(text.NewLocalText(), world);
#else
    EXPECT_EQ(text.NewLocalText(), "");
#endif
    ASSERT_TRUE(host::ChangeDirectory(directory.Path("texts")));
    text.SetLocalText("\xF0\x9F\x98\x80");
    EXPECT_EQ(text.NewLocalText(), "");
    const QelIString name = OsGetCwd() + QEL_ITEXT("/") + text.DuplicateText();
    EXPECT_EQ(OsName(name.c_str()), std::nullopt);
    ASSERT_TRUE(host::ChangeDirectory(directory.Path()));
}

TEST(StringData, StaticDataNeverWritesBeyondItsBufferOrIntoAConstant)
{
    QelIChar memory[] = QEL_ITEXT("abc\0guard");
    const QelIString guard(memory + 4);
    // Without a limit the room is the length of the text already there, here three characters. The
    // guard behind the terminator shows any write beyond it.
    QelStringData data(memory, QelStringData::noLimit, true);

    EXPECT_EQ(data.SetText(QEL_ITEXT("longer")), ERROR_OUT_OF_RANGE);
    data.Append(QEL_ITEXT("d")).Insert(0, QEL_ITEXT("x"));
    data.SetFormattedText(QEL_ITEXT("overlong"), QEL_ITEXT("%s"));
    EXPECT_EQ(data.SetChar(3, 'x'), ERROR_OUT_OF_RANGE);
    // A higher limit does not make the buffer larger.
    data.SetMaxLength(20);
    data += QEL_ITEXT("defgh");
    EXPECT_TEXT(data, "abc");

    EXPECT_EQ(data.SetText(QEL_ITEXT("xyz")), ERROR_NONE);
    EXPECT_TEXT(QelStringData(data).Delete(0, 1), "yz");
    EXPECT_EQ(View(memory), QEL_ITEXT("yz"));
    EXPECT_EQ(QelIString(memory + 4), guard);

    static const QelIChar constant[] = QEL_ITEXT("fixed");
    // A constant array is copied in spite of the static flag, so this text may grow and change.
    QelStringData copied(constant, QelStringData::noLimit, true);
    copied.Append(QEL_ITEXT(" and more"));
    copied.SetChar(0, 'F');
    EXPECT_TEXT(copied, "Fixed and more");
    EXPECT_EQ(View(constant), QEL_ITEXT("fixed"));
}

TEST(StringData, StaticDataRefusesAReplacementOrAScanThatItsBufferCannotHold)
{
    QelIChar memory[] = QEL_ITEXT("abcd\0guard");
    QelStringData data(memory, QelStringData::noLimit, true);
    EXPECT_TEXT(data.Replace(1, 2, QEL_ITEXT("XYZ")), "abcd");
    EXPECT_EQ(Sscanf(QEL_ITEXT("overlong"), QEL_ITEXT("%Zs"), &data), 0);
    EXPECT_TEXT(data.Replace(1, 2, QEL_ITEXT("XYZ"), 1), "aXd");
    // The room is still four characters, although the text has shrunk to three.
    EXPECT_EQ(Sscanf(QEL_ITEXT("wxyz"), QEL_ITEXT("%Zs"), &data), 1);
    EXPECT_EQ(View(memory), QEL_ITEXT("wxyz"));
    EXPECT_EQ(QelIString(memory + 5), QEL_ITEXT("guard"));

    QelIChar limited[8] = QEL_ITEXT("abcd");
    QelStringData five(limited, 5, true);
    EXPECT_TEXT(five.Replace(0, 1, QEL_ITEXT("XYZ")), "abcd");
    EXPECT_TEXT(five.Replace(0, 1, QEL_ITEXT("XY")), "XYbcd");
}

} // namespace
} // namespace qel
