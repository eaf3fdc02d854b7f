#pragma once

#include "designer/protocol/names/code_view.hpp"
#include "designer/shell/control/resource_window.hpp"

namespace qel::designer {

class DesignerApplicationData;

/// Shows, for each generated file, its template or what the open file's settings make of it, and generates the files.
/// It owns the settings object that it shows, which is the designer's current data while the view is being edited.
class DesignerCodeView : public ResourceWindow {
public:
    /// Shows the three templates.
    explicit DesignerCodeView(DesignerApplicationData& settings);
    ~DesignerCodeView() override;

    QelEventType Event(const QelEvent& event) override;

private:
    struct Part {
        const names::SourceFile& source;
        QelWindowObject& text;
    };

    void PlaceBesideSheet();
    /// Shows the template or the generated text of the file whose code that is. False for any other code.
    bool Show(QelEventType code);
    QelEventType Generate();
    QelEventType Store(QelEventType code);
    /// The settings leave the sheet and the window menu; the view stays until it is closed.
    QelEventType EndEditing(QelEventType code);
    QelEventType Close(QelEventType code);

    WeakPointer<DesignerApplicationData> settings;
    std::vector<Part> parts;
};

} // namespace qel::designer
