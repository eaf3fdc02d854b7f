#pragma once

#include "foundation/data/data_record.hpp"

namespace qel {

/// The application's named, shared data. It owns what it holds, and reads what is missing through the default
/// data persistence.
class QelDataManager : public QelDataRecord {
    QEL_CLASS(QelDataManager, QelDataRecord, ID_DATA_MANAGER)

    /// Null when there is no object of that name and class, or when it cannot be read.
    virtual QelData* GetData(const QelIChar* name, const QelIChar* dataClassName, QelClassID dataClassID = 0);

    template <class Data>
    Data* GetData(const QelIChar* name)
    {
        return ClassCast<Data>(GetData(name, Data::className, Data::classID));
    }

    /// Like `GetData`, but never reads.
    QelData* FindData(const QelIChar* name, const QelIChar* dataClassName);
};

} // namespace qel
