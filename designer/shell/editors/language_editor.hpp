#pragma once

#include "designer/protocol/codes.hpp"
#include "windows/core/dialog_window.hpp"

#include <memory>

namespace qel {
class QelButton;
class QelComboBox;
class QelInteger;
class QelLanguageData;
class QelString;
class QelText;
class QelTreeItem;
class QelTreeList;
class QelVtList;
} // namespace qel

namespace qel::designer {

class DesignerLanguageData;
struct MessageRow;

/// The commands of the message editor and of its dialog of languages.
enum : QelEventType {
    D_MSG_LANGUAGES = -5220,
    D_MSG_NEW = -5221,
    D_MSG_DELETE = -5222,
    D_MSG_MORE = -5223,
    D_MSG_UNDO = -5224,
    D_MSG_PREVIOUS = -5225,
    D_MSG_NEXT = -5226,
    D_MSG_ITEM_SELECTED = -5230,
    D_MSG_REFERENCE_SELECTED = -5231,
    D_MSG_ACCEPT = -5232,
    D_MSG_LANGUAGE_ORDER = -5233,
    D_MSG_MESSAGE_ORDER = -5234,
};

/// The modal dialog in which a set of messages is edited: the messages' names and numbers, and each language's text
/// and hot key, with another language shown beside it. It edits the set that it is given, which is the caller's.
class QelLanguageEditor : public QelDialogWindow {
public:
    explicit QelLanguageEditor(DesignerLanguageData& data);
    ~QelLanguageEditor() override;

    QelEventType Event(const QelEvent& event) override;
    /// The window's own objects keep their numbers; any other number is a message's, and finds its first item in the
    /// tree.
    QelWindowObject* GetObject(QelNumberID number) override;
    using QelDialogWindow::GetObject;

    QelLanguageData* CurrentLanguage() const { return currentLanguage; }
    int CurrentIndex() const { return currentIndex; }
    QelTreeList& Tree() const { return tree; }

    /// The kinds of the tree's items.
    enum class Item : std::uint16_t { Root, LanguageMessage, MessageLanguage, Message, Language };

private:
    void BuildTree(bool select);
    QelTreeItem* NewItem(Item kind, const QelIChar* text, int index, QelNumberID number = 0);
    QelTreeItem* ItemToSelect() const;
    void SelectItem(QelTreeItem& item, bool tellEditor);
    void FillReferenceLanguages();
    void ItemSelected(QelTreeItem& item, int index);
    void ShowTranslation(const QelTreeItem* languageItem, int index);
    void ShowMessage(int index);
    void ShowLanguage(const QelTreeItem& item);
    void ShowNothing();
    void ShowIdentity(const MessageRow& row);
    void EnableEntryButtons(bool canDelete, bool canAccept);
    void EnableStepButtons(QelTreeItem& item);
    void ShowReference();
    void ClearFields();
    void EnableFields(bool strings, bool texts);
    void Accept();
    void StoreStringID();
    void StoreTexts();
    void ReferenceSelected();
    void Step(bool forwards);
    void Undo();
    void ToggleMore();
    /// Shows the editor whole, or without its reference part, which holds none of its buttons.
    void ShowReferencePart(bool shown);
    QelEventType Create(const QelEvent& event);
    void Delete();
    void StartNew();
    void EditLanguages();
    void KeepUndo();
    QelLanguageData* LanguageNamed(const QelIChar* name) const;
    QelLanguageData* FirstLanguage() const;
    bool InLanguageOrder() const;

    DesignerLanguageData& data;
    std::unique_ptr<DesignerLanguageData> undoData;
    QelLanguageData* currentLanguage = nullptr;
    QelLanguageData* referenceLanguage = nullptr;
    int currentIndex = -1;

    QelTreeList& tree;
    QelString& stringIdField;
    QelInteger& numberIdField;
    QelText& textField;
    QelString& hotKeyCharField;
    QelInteger& hotKeyIndexField;
    QelComboBox& referenceSelect;
    QelText& referenceText;
    QelString& referenceChar;
    QelInteger& referenceIndex;
    QelButton& acceptButton;
    QelButton& deleteButton;
    QelButton& moreButton;
    QelButton& nextButton;
    QelButton& previousButton;
    QelButton& undoButton;
    QelButton& languageOrderButton;
    QelWindowObject& referencePart;
    /// The client area with the reference part shown, in pixels, as the editor was made.
    QelRegion wholeClientSize;
};

/// Adds, renames and deletes the languages of a set. The set changes only when it ends with OK.
class LanguageDialog : public QelDialogWindow {
public:
    explicit LanguageDialog(DesignerLanguageData& data);
    ~LanguageDialog() override;

    QelEventType Event(const QelEvent& event) override;
    /// Runs it, and on OK gives the set its languages.
    QelEventType Run();

private:
    void Accept();
    void EntrySelected(QelWindowObject& entry);
    void Delete();
    void StartNew();
    QelButton* NewEntry(const QelIChar* name, QelLanguageData* language);

    DesignerLanguageData& data;
    QelVtList& languageList;
    QelString& nameField;
    QelButton& acceptButton;
    QelButton& deleteButton;
    std::vector<std::unique_ptr<QelWindowObject>> removedEntries;
};

} // namespace qel::designer
