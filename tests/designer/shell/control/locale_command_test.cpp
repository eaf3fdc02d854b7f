// The new-locale command, and a locale's way into and out of the file.

#include "designer/objects/data/locale.hpp"
#include "designer/shell/control/deletion.hpp"
#include "designer/shell/control/selection.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "support/designer_test.hpp"

namespace qel::designer {
namespace {

struct LocaleCommand : test::DesignerTest {
    DesignerLocaleData* Current() { return dynamic_cast<DesignerLocaleData*>(Main().CurrentData()); }

    // Reads the currency from the storage rather than from the locale being edited, by building a
    // second QelLocaleData from the file. An absent entry gives nullopt, which compares unequal to
    // any text.
    std::optional<QelIString> StoredCurrency(const QelIChar* name)
    {
        if (!Storage().Exists(StoragePath{QelLocaleData::className, name}))
            return std::nullopt;
        return QelLocaleData(name, *Main().FilePersistence()).currencySymbol;
    }
};

TEST_F(LocaleCommand, SavingWritesTheLocaleAndTheCommandOpensAStoredOneInsteadOfOverwritingIt)
{
    SaveAs("money");
    Command(D_NEW_LOCALE);
    DesignerLocaleData* locale = Current();
    ASSERT_NE(locale, nullptr);
    const QelIString name(View(locale->StringID()));
    EXPECT_EQ(StoredCurrency(name.c_str()), "$");
    EXPECT_TRUE(Main().Files().Changed());

    // The member is set directly, so D_SAVE has to fetch the value from the open locale: the
    // stored currency goes from "$" to "EUR".
    locale->currencySymbol = "EUR";
    Command(D_SAVE);
    EXPECT_EQ(StoredCurrency(name.c_str()), "EUR");
    EXPECT_FALSE(Main().Files().Changed());
    Tell(*locale, QelEvent(D_APPLY_END));
    EXPECT_TRUE(Main().Files().Changed()) << "an applied change marks the file";

    Main().SetCurrentData(nullptr);
    // With no current data left, the command must go to the storage; a fresh locale would show "$"
    // here and replace the stored "EUR".
    Command(D_NEW_LOCALE);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->currencySymbol, "EUR");
    EXPECT_EQ(StoredCurrency(name.c_str()), "EUR");
    ExpectCleanScreen();
}

TEST_F(LocaleCommand, ADeletedLocaleDoesNotWriteItselfBack)
{
    Command(D_NEW_LOCALE);
    ASSERT_NE(Current(), nullptr);
    const StoragePath path = PathOf(*Current());
    DeleteObject(path, false);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(Storage().Exists(path));
    // Checked again after the selection is released, in case letting go of the locale stores it.
    Main().Selected().Release();
    EXPECT_FALSE(Storage().Exists(path));
}

} // namespace
} // namespace qel::designer
