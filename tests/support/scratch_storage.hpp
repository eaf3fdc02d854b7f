#pragma once

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/storage.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

namespace qel::test {

/// An empty, writable storage, "scratch.vdf" in a temporary directory, and a persistence context over it.
struct ScratchStorage {
    TemporaryDirectory directory;
    QelStorage storage{QEL_ITEXT("scratch.vdf"), FILE_REPLACE};
    QelObjectPersistence persistence{&storage};

    /// The bytes of the object at a path such as "~QelWindow~Main~objectData".
    std::string Bytes(const QelIChar* path)
    {
        const std::unique_ptr<QelFile> file = storage.Open(path, FILE_READ);
        EXPECT_TRUE(file) << "no such object";
        std::string bytes(file ? file->Length() : 0, '\0');
        if (file)
            file->ReadBytes(bytes.data(), file->Length());
        return bytes;
    }

    /// Makes an object of these bytes. One that exists gets them instead of its own, and keeps its class.
    void SetBytes(const QelIChar* path, const std::string& bytes, QelEntryTag tag = {})
    {
        QelFindInfo existing;
        if (storage.FindFirst(existing, path, tag) == 0)
            tag = {existing.stringID, existing.numberID};
        std::unique_ptr<QelFile> file = storage.Open(path, FILE_REPLACE, tag);
        ASSERT_TRUE(file) << "no such directory";
        file->WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(storage.Close(std::move(file)), 0);
    }

    /// Writes the object and reads a new one of its name. Either step's error fails the test.
    template <class Class>
    std::unique_ptr<Class> RoundTrip(Class& object)
    {
        object.Write(persistence);
        EXPECT_EQ(persistence.Error(), ERROR_NONE) << "while writing";
        auto copy = std::make_unique<Class>(object.StringID(), persistence);
        EXPECT_EQ(copy->Error(), ERROR_NONE) << "while reading";
        return copy;
    }
};

/// The object as it comes back from a storage of its own.
template <class Class>
std::unique_ptr<Class> RoundTrip(Class& object)
{
    return ScratchStorage().RoundTrip(object);
}

} // namespace qel::test
