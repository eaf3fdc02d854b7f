#pragma once

#include "foundation/data/data.hpp"

namespace qel {

/// The base of locales and code sets, which are kept by name in the internationalisation file.
class QelI18nData : public QelData {
    QEL_CLASS(QelI18nData, QelData, ID_I18N_DATA)

    QelI18nData() = default;
    QelI18nData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;

protected:
    /// The stored object of that name, which belongs to the data manager; null when there is none. The reason for a
    /// miss goes to `readError` and does not stay in the default persistence, where it would mark later reads.
    template <class Data>
    static Data* FindStored(const QelIChar* name, int* readError = nullptr)
    {
        return ClassCast<Data>(FindStored(name, Data::className, Data::classID, readError));
    }

    /// Takes the object (null is accepted) away from the data manager, so that the next search reads it afresh.
    static void Unshare(QelData* data);

private:
    static QelData* FindStored(const QelIChar* name, const QelIChar* dataClassName, QelClassID dataClassID,
                               int* readError);
};

} // namespace qel
