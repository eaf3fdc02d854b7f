#pragma once

#include "designer/shell/editors/editor_support.hpp"

namespace qel::designer {

namespace property {
enum : PropertyID { helpContextName = 620, helpTitle = 621, helpText = 622 };
}

/// One topic of the open file's help, edited in the property sheet. It keeps only its name: the title and the text
/// are read from the file when the sheet asks for them, and written into it as soon as the sheet stores them.
class DesignerHelpData : public FileDataObject {
    using QelHelpData = DesignerHelpData; // the name under which it is stored
    QEL_CLASS(QelHelpData, QelData, ID_DATA)

    static constexpr std::size_t maxNameLength = 255;

    /// A topic with a name of its own, which has no entry yet (see `PrepareEntry`).
    DesignerHelpData();
    /// The copy has no name: it must be given one before it is stored.
    DesignerHelpData(const DesignerHelpData& other);
    /// The topic of that name in the open file. Nothing is read.
    DesignerHelpData(const QelIChar* name, QelDataPersistence& persistence);

    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelDataPersistence& persistence);
    QelReadFunction<QelDataPersistence> ReadFunction() const override { return Read; }
    [[nodiscard]] DesignerHelpData* Duplicate() const override { return new DesignerHelpData(*this); }
    void Clear() override {}

    const QelPropertyList& Properties() const override;
    StoragePath Directory() const override;
    StoragePath Path() const { return Directory() / View(StringID()); }

    const QelIChar* ContextName() const { return StringID(); }
    /// Gives the topic its entry in the open file, with an empty title and text unless it has them already.
    bool PrepareEntry();
    OwnedText ReadTitle() const;
    OwnedText ReadText() const;
    // False when the file keeps what it had: the topic has no entry, or the text is too long to be stored.
    /// A title is cut at `maxNameLength` characters; null keeps the stored one.
    bool WriteTitle(const QelIChar* title);
    bool WriteText(const QelIChar* text);
    /// Renames the topic's entry. False, and the name stays, when the file refuses the new name.
    bool SetContextName(const QelIChar* name);
};

} // namespace qel::designer
