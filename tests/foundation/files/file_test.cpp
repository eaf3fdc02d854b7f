/*
 * Checks a disk file's byte layout, error codes, positions and buffering by comparing it with an
 * independent view of the same data. The fixture's directory reads and writes the raw bytes
 * without QelDiskFile, so a test can prepare exact input or inspect exact output. A writer is
 * closed before its bytes are inspected, since values may still be waiting in its buffer.
 */
#include "foundation/files/disk_file.hpp"
#include "host/system/io_fault.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>
#include <random>

namespace qel {
namespace {

using namespace std::string_literals;

constexpr const QelIChar* name = QEL_ITEXT("file");

class DiskFile : public testing::Test {
protected:
    QelDiskFile Holding(const std::string& bytes)
    {
        directory.Write("file", bytes);
        return {name, FILE_READ};
    }

    test::TemporaryDirectory directory;
};

TEST_F(DiskFile, TypedValuesHaveFixedBytes)
{
    // The integer below consists of the bytes 0D 0C 0B 0A, so FILE_TEXT must leave carriage
    // returns and line feeds in typed values alone.
    QelDiskFile output(name, FILE_REPLACE | FILE_TEXT);
    output.WriteInt16(-2);
    output.WriteInt(0x0A0B0C0D);
    output.WriteReal(-2.5);
    output.WriteReal(-0.0);
    output.WriteString(QEL_ITEXT("h\xE9"));
    output.WriteString(nullptr);
    ASSERT_EQ(output.Close(), ERROR_NONE);
    // Integers are stored low byte first. A real is stored as its high 32-bit half and then its
    // low half, each low byte first: -2.5 is C004000000000000 and becomes 00 00 04 C0 00 00 00 00.
    // Negative zero loses its sign. A string follows its 16-bit count, and a null one is just a
    // count of 0.
    EXPECT_EQ(directory.Read("file"), "\xFE\xFF\r\f\v\n\0\0\4\xC0\0\0\0\0\0\0\0\0\0\0\0\0\2\0h\xE9\0\0"s);

    QelDiskFile input(name, FILE_READ);
    EXPECT_EQ(input.NextInt16(), -2);
    EXPECT_EQ(input.NextInt32(), 0x0A0B0C0D);
    double real = 0;
    EXPECT_EQ(input.ReadReal(real), 8);
    EXPECT_EQ(real, -2.5);
    input.Seek(8, SeekFrom::Current);
    EXPECT_EQ(input.NextString(), QEL_ITEXT("h\xE9"));
    EXPECT_FALSE(input.NextString());
    EXPECT_EQ(input.Error(), ERROR_NONE);
}

TEST_F(DiskFile, AStringThatDoesNotFitIsLeftUnread)
{
    // The count 0x8003 has its high bit set for two-byte characters and gives three of them. A
    // limit of 3 is too small and must not move the position, so that the retry with 4 reads 2 + 6
    // = 8 bytes.
    QelDiskFile file = Holding("\3\x80"
                               "A\0B\1C\0"s);
    QelIString text;
    EXPECT_EQ(file.ReadString(text, 3), -1);
    EXPECT_EQ(file.Error(), ERROR_FILE_READ);
    EXPECT_EQ(file.ReadString(text, 4), 8);
    EXPECT_EQ(text, (QelIString{'A', static_cast<QelIChar>(0x142), 'C'}));

    QelDiskFile output(name, FILE_REPLACE);
    output.WriteString(QelIString(QelFile::maxStringLength + 1, 'x').c_str());
    EXPECT_EQ(output.Error(), ERROR_FILE_WRITE);
    // The refused string must not leave its count behind.
    EXPECT_EQ(output.Length(), 0);
}

TEST_F(DiskFile, OnlyATypedReadTakesTheEndForAnError)
{
    QelDiskFile file = Holding("abc");
    char bytes[8];
    EXPECT_EQ(file.ReadBytes(bytes, sizeof bytes), 3);
    EXPECT_EQ(file.Error(), ERROR_NONE);

    file.Seek(0);
    // Starting at 7 shows that a short read sets the value to 0 instead of leaving it.
    std::int32_t value = 7;
    EXPECT_EQ(file.ReadInt32(value), 3);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(file.Error(), ERROR_FILE_READ);
}

TEST_F(DiskFile, FailuresHaveTheirCodes)
{
    EXPECT_EQ(QelDiskFile(QEL_ITEXT("."), FILE_READ).Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(QelDiskFile(static_cast<const QelIChar*>(nullptr), FILE_READ).Error(), ERROR_NOT_FOUND);

    QelDiskFile unopened(name, FILE_REPLACE | FILE_NO_OPEN);
    EXPECT_EQ(unopened.Error(), ERROR_NONE);
    EXPECT_EQ(unopened.Length(), -1);
    EXPECT_NE(unopened.Seek(0), 0);
    EXPECT_EQ(unopened.Error(), ERROR_FILE_SEEK);

    QelDiskFile readOnly = Holding("abc");
    EXPECT_EQ(readOnly.WriteInt(1), 0);
    EXPECT_EQ(readOnly.Error(), ERROR_FILE_WRITE);

    QelDiskFile full(name, FILE_REPLACE);
    full.WriteInt(1);
    // The fault starts after WriteInt, so the buffered value fails only when Close writes it out.
    const host::IoFault fault(0);
    EXPECT_EQ(full.Close(), ERROR_FILE_WRITE);
}

TEST_F(DiskFile, AppendingWritesAtTheEndWhereverTheFileWasRead)
{
    directory.Write("file", "ab");
    QelDiskFile file(name, FILE_APPEND);
    EXPECT_EQ(file.NextUInt8(), 'a');
    // Reading has moved the position to 1, yet the byte must land after "ab", not over the 'b'.
    file.WriteUInt8('c');
    file.Close();
    EXPECT_EQ(directory.Read("file"), "abc");
}

TEST_F(DiskFile, TypedValuesCostNoSystemCallEach)
{
    QelDiskFile file(name, FILE_REPLACE);
    const host::IoFault fault(10);
    for (int i = 0; i < 10'000; ++i)
        file.WriteInt(i);
    file.Seek(0);
    for (int i = 0; i < 10'000; ++i)
        ASSERT_EQ(file.NextInt32(), i);
    EXPECT_FALSE(fault.Struck());
}

TEST_F(DiskFile, MixedReadsWritesAndSeeksAgreeWithAString)
{
    QelDiskFile file(name, FILE_REPLACE);
    std::string model;
    std::size_t position = 0;
    std::mt19937 random(1);
    for (int step = 0; step < 2000; ++step) {
        if (random() % 3 == 0) {
            // The added 1 allows the end itself but nothing past it, where substr would throw.
            position = random() % (model.size() + 1);
            file.Seek(static_cast<int>(position));
        }
        std::string bytes(random() % (step % 40 == 0 ? 100'000 : 900), static_cast<char>(step));
        if (random() % 2 == 0) {
            file.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
            // Replace stops at the end of the model and then grows it, just as a write across the
            // end of the file does.
            model.replace(position, bytes.size(), bytes);
        } else {
            const std::string expected = model.substr(position, bytes.size());
            bytes.resize(file.ReadBytes(bytes.data(), static_cast<int>(bytes.size())));
            ASSERT_TRUE(bytes == expected) << step;
        }
        position += bytes.size();
    }
    ASSERT_EQ(file.Close(), ERROR_NONE);
    EXPECT_TRUE(directory.Read("file") == model);
}

} // namespace
} // namespace qel
