#pragma once

#include "foundation/core/list.hpp"
#include "foundation/data/data.hpp"

namespace qel {

/// A data object that is a list of data objects, which it owns. Its members are not stored with it.
class QelDataRecord : public QelData, public QelListOf<QelData> {
    QEL_STORED_CLASS(QelDataRecord, QelData, ID_DATA_RECORD)

    QelDataRecord() = default;
    /// The copy has duplicates of the members, under the same names.
    QelDataRecord(const QelDataRecord& other);
    QelDataRecord(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override {}

    virtual QelData* Add(QelData* data, QelData* before = nullptr);
    /// Hands the member back and answers the one after it.
    virtual QelData* Subtract(QelData* data);
    using QelList::Count;

    // The record observes a member that these find, so that the finder does not delete it on letting go.
    QelData* FindNumberID(QelNumberID number) override;
    QelData* FindStringID(const QelIChar* name) override;

protected:
    /// The first answer that `search` gives for a member. The record observes that member from then on.
    template <class Search>
    QelData* FindMember(Search search)
    {
        for (QelData* member : *this) {
            if (QelData* found = search(*member)) {
                member->Add(this);
                return found;
            }
        }
        return nullptr;
    }
};

} // namespace qel
