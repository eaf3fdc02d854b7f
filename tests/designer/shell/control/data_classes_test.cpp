/*
 * Checks that looking up a class ID through a persistence object built on the designer's data
 * class table gives the read function of that same row, and that an ID outside the table gives
 * null.
 */
#include "designer/shell/control/data_classes.hpp"
#include "designer/shell/editors/help_data.hpp"
#include "designer/shell/editors/language_data.hpp"

#include <gtest/gtest.h>

namespace qel::designer {
namespace {

TEST(DataClasses, EachIsFoundByItsOwnClassID)
{
    QelDataPersistence persistence(nullptr, DesignerDataClassTable);
    // The row with ID_END closes the table and is not looked up itself.
    for (const QelDataConstructorEntry* row = DesignerDataClassTable; row->classID != ID_END; ++row)
        EXPECT_EQ(persistence.GetDataConstructor(row->classID, nullptr), row->Read) << View(row->className);

    EXPECT_EQ(persistence.GetDataConstructor(ID_LANGUAGE_DATA, nullptr), &DesignerLanguageData::Read);
    EXPECT_EQ(persistence.GetDataConstructor(ID_HELP_DATA, nullptr), &DesignerHelpData::Read);
    // A plain data object is none of them.
    EXPECT_EQ(persistence.GetDataConstructor(ID_DATA, nullptr), nullptr);
}

} // namespace
} // namespace qel::designer
