#pragma once

#include "containers/panes/notebook.hpp"
#include "designer/protocol/property.hpp"

namespace qel::designer {

class QelPropertySheet;
class QelPropertyTable;

/// The pages of the sheet, those with the higher IDs first. It fills the sheet but for the line of its buttons.
/// Ctrl+PgUp and Ctrl+PgDn turn the pages.
class QelPropertyNotebook : public QelNotebook {
public:
    static constexpr int noPage = -1;

    /// With one empty page that says so.
    QelPropertyNotebook();
    /// Opens at the page with that ID, or else at the first.
    QelPropertyNotebook(QelPropertySheet& sheet, const QelPropertyList& properties, int pageID);

    /// In the order of the tabs.
    std::vector<WeakPointer<QelPropertyTable>> Tables() const;
    QelPropertyTable* PageTable(int pageID) const;
    QelPropertyTable* CurrentTable() const;

    QelEventType Event(const QelEvent& event) override;

private:
    QelPropertyTable* AddPage(QelPropertySheet& sheet, PropertyPage page);
    QelEventType ComputeSize(const QelEvent& event);
    QelEventType TurnPage(int distance);
};

} // namespace qel::designer
