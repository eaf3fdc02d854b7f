/*
 * Runs the message editor, which shows a set as a tree and edits one entry at a time, and the
 * smaller dialog that adds, renames and deletes languages. A chosen tree item sends
 * D_MSG_ITEM_SELECTED with its message index to the window, where ItemSelected fills the fields
 * and, except for the root, sets currentLanguage and currentIndex. The buttons act on these two,
 * change the DesignerLanguageData and build the tree anew, which selects the matching item again.
 * The language dialog works on its own list and touches the set only after OK.
 */
#include "designer/shell/editors/language_editor.hpp"

#include "containers/lists/combo_box.hpp"
#include "containers/lists/tree_list.hpp"
#include "containers/lists/vt_list.hpp"
#include "controls/string/string.hpp"
#include "controls/text/text.hpp"
#include "controls/typed/number_fields.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/protocol/off_screen.hpp"
#include "designer/shell/control/globals.hpp"
#include "designer/shell/control/resource_window.hpp"
#include "designer/shell/editors/editor_support.hpp"
#include "designer/shell/editors/language_data.hpp"
#include "dialogs/message_window.hpp"
#include "foundation/format/format.hpp"
#include "foundation/i18n/language_manager.hpp"
#include "platform/display/display.hpp"
#include "windows/button/icon.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

using Item = QelLanguageEditor::Item;

// The label is also the state: ToggleMore compares the button's text with this one to learn
// whether the reference part is hidden.
constexpr QelIStringView moreLabel = "More  >>";
constexpr QelIStringView lessLabel = "<<  Less";
// Accept, in both dialogs, tells adding from modifying by this label, so the text that StartNew
// puts on the button has to match it exactly.
constexpr QelIStringView addLabel = "Add";

/// A shown button refuses another hot key: it is taken off the screen for it, and keeps the focus if it had it.
void Label(QelButton& button, const QelIChar* text, QelIChar hotKey, int index)
{
    // Read first, because taking the button off the screen can cost it the focus.
    const bool hadFocus = button.Focus();
    {
        // The inner block ends the object's life before the focus is given back, when the button
        // is on the screen again.
        const OffScreen offScreen(button);
        button.SetText(text);
        button.SetHotKey(hotKey, index);
    }
    if (hadFocus)
        button.SetFocus(true);
}

void ReportError(const QelIString& message)
{
    // The message goes in as an argument, not as the format, so a percent sign in a typed name is
    // shown as it is.
    QelMessageWindow("Error", QEL_HAND_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "%s", message.c_str()).Control();
}

Item KindOf(const QelWindowObject& item)
{
    return static_cast<Item>(item.userStatus);
}

// Undoes the cast in NewItem. The root and the language items hold 0, so the index counts only for
// items that stand for a message.
int IndexOf(const QelWindowObject& item)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(item.userObject));
}

// An entry is one message in one language, whichever way the tree is ordered. Null answers false,
// so the walks may pass what Next or Previous gave them.
bool IsEntryItem(const QelTreeItem* item)
{
    return item && (KindOf(*item) == Item::LanguageMessage || KindOf(*item) == Item::MessageLanguage);
}

/// Every item tells the editor when it is chosen or becomes current.
QelEventType TellEditor(QelWindowObject* object, QelEvent&, QelEventType code)
{
    // The index travels in the event's data. The root window's Event is called directly, so the
    // fields are filled before this returns.
    if (code == L_SELECT || code == N_CURRENT) {
        QelEvent selected = QelEvent::About(D_MSG_ITEM_SELECTED, object);
        selected.data = IndexOf(*object);
        object->RootObject()->Event(selected);
    }
    return code;
}

// Null for -1 and for an index past the end. The pointer goes into the caller's vector, which has
// to outlive it.
const MessageRow* RowAt(const std::vector<MessageRow>& rows, int index)
{
    return index >= 0 && index < int(rows.size()) ? &rows[index] : nullptr;
}

QelIString CharText(QelIChar character)
{
    // Zero stands for no character and gives an empty text, not a text of one null character.
    return character ? QelIString(1, character) : QelIString();
}

} // namespace

// --- The message editor

QelLanguageEditor::QelLanguageEditor(DesignerLanguageData& data)
    : QelDialogWindow(names::languageEditor, *resourcePersistence), data(data),
      tree(ChildOf<QelTreeList>(*this, names::messageTree)),
      stringIdField(ChildOf<QelString>(*this, names::stringIdField)),
      numberIdField(ChildOf<QelInteger>(*this, names::numberIdField)),
      textField(ChildOf<QelText>(*this, names::textField)),
      hotKeyCharField(ChildOf<QelString>(*this, names::hotKeyCharField)),
      hotKeyIndexField(ChildOf<QelInteger>(*this, names::hotKeyIndexField)),
      referenceSelect(ChildOf<QelComboBox>(*this, names::referenceSelect)),
      referenceText(ChildOf<QelText>(*this, names::referenceText)),
      referenceChar(ChildOf<QelString>(*this, names::referenceChar)),
      referenceIndex(ChildOf<QelInteger>(*this, names::referenceIndex)),
      acceptButton(ChildOf<QelButton>(*this, names::acceptButton)),
      deleteButton(ChildOf<QelButton>(*this, names::deleteButton)),
      moreButton(ChildOf<QelButton>(*this, names::moreButton)),
      nextButton(ChildOf<QelButton>(*this, names::nextButton)),
      previousButton(ChildOf<QelButton>(*this, names::previousButton)),
      undoButton(ChildOf<QelButton>(*this, names::undoMessageButton)),
      languageOrderButton(ChildOf<QelButton>(*this, names::languageOrderButton)),
      referencePart(ChildOf(*this, names::referenceArea)), wholeClientSize(ClientArea())
{
    if (Error() != ERROR_NONE)
        MissingResource(names::languageEditor);
    SetStringID(RunTimeName(names::languageEditor).c_str());
    // Both are null when the set has no language, and the index is -1 when it has no message; the
    // rest of the editor tests for these values.
    currentLanguage = referenceLanguage = FirstLanguage();
    currentIndex = data.MessageCount() > 0 ? 0 : -1;
    // wholeClientSize has been measured by now, so a smaller saved place does not alter it.
    if (!RestoreWindowPlace(*this))
        QelWindowManager::Center(this);
    // BuildTree reads this button to choose the order, so it has to be set before the tree is
    // built.
    languageOrderButton.SetSelected(true);
    for (QelButton* button : {&deleteButton, &previousButton, &nextButton, &undoButton})
        button->SetDisabled(true);
    SetCurrent(&tree);
    referenceIndex.SetUnanswered(true);
    SetText(Sprintf("Message Editor - %s", View(data.StringID()).data()).c_str());

    // Selecting the tree's item fills the fields; the reference list then shows the same message
    // in its own language.
    BuildTree(true);
    FillReferenceLanguages();
}

QelLanguageEditor::~QelLanguageEditor() = default;

QelWindowObject* QelLanguageEditor::GetObject(QelNumberID number)
{
    if (number <= 0 || number == NumberID())
        return QelDialogWindow::GetObject(number);
    // Tree items carry the messages' numbers, which may equal a control's. The tree is therefore
    // left out here and searched last: with a button and a message both numbered 12, the button is
    // found.
    for (QelListOf<QelWindowObject>* members : {&supportList, static_cast<QelListOf<QelWindowObject>*>(this)}) {
        for (QelWindowObject* member : *members) {
            if (QelWindowObject* found = member == &tree ? nullptr : member->GetObject(number))
                return found;
        }
    }
    return tree.GetObject(number);
}

QelLanguageData* QelLanguageEditor::FirstLanguage() const
{
    return data.Languages().empty() ? nullptr : data.Languages().front().get();
}

QelLanguageData* QelLanguageEditor::LanguageNamed(const QelIChar* name) const
{
    return data.FindLanguage(View(name));
}

bool QelLanguageEditor::InLanguageOrder() const
{
    return languageOrderButton.Selected();
}

QelTreeItem* QelLanguageEditor::NewItem(Item kind, const QelIChar* text, int index, QelNumberID number)
{
    auto* item = new QelTreeItem(nullptr, nullptr, text);
    // The text serves as the string ID too, by which a language item leads back to its language.
    item->SetStringID(text);
    item->SetNumberID(number);
    item->userStatus = static_cast<std::uint16_t>(kind);
    // An item's object word is the one free place for the message's index; it is never used as a pointer.
    item->userObject = reinterpret_cast<void*>(static_cast<std::intptr_t>(index)); // NOLINT(performance-no-int-to-ptr)
    item->SetUserFunction(TellEditor);
    return item;
}

// Destroys every old item, so no item pointer may be kept across a call. With `select` false the
// editor is not told of the selected item, which Accept needs while the fields still hold typed
// values.
void QelLanguageEditor::BuildTree(bool select)
{
    tree.SetAutomaticUpdate(false);
    tree.Destroy();

    QelTreeItem* root = NewItem(Item::Root, data.StringID(), 0);
    root->SetExpandable(true);
    root->SetExpanded(true);
    tree.Add(root);
    const auto& languages = data.Languages();
    // With two languages and three messages, language order gives two branches of three entries,
    // and message order three branches of two.
    if (InLanguageOrder()) {
        for (const auto& language : languages) {
            QelTreeItem* languageItem = NewItem(Item::Language, language->StringID(), 0);
            languageItem->SetExpandable(true);
            languageItem->SetExpanded(true);
            root->Add(languageItem);
            const std::vector<MessageRow> rows = RowsOf(*language);
            for (int index = 0; index < int(rows.size()); ++index)
                languageItem->Add(
                    NewItem(Item::LanguageMessage, rows[index].stringID.c_str(), index, rows[index].numberID));
            // Sorting moves items about, so an item's place in the tree says nothing of its
            // message; the index stored in the item does.
            languageItem->SetAutoSort(true);
        }
    } else if (!languages.empty()) {
        const std::vector<MessageRow> rows = RowsOf(*languages.front());
        for (int index = 0; index < int(rows.size()); ++index) {
            QelTreeItem* message = NewItem(Item::Message, rows[index].stringID.c_str(), index, rows[index].numberID);
            message->SetExpandable(true);
            message->SetExpanded(true);
            root->Add(message);
            for (const auto& language : languages)
                message->Add(NewItem(Item::MessageLanguage, language->StringID(), index));
        }
        root->SetAutoSort(true);
    }

    QelTreeItem* chosen = ItemToSelect();
    // The root stands in when nothing matches, as in message order when a language but no message
    // is current.
    SelectItem(chosen ? *chosen : *root, select);
    tree.SetAutomaticUpdate(true);
}

// With "en" and index 2 this finds message 2 under "en", or "en" under message 2, depending on the
// order. With "en" and -1 it finds the language item, and with no language and index 2 the message
// item.
QelTreeItem* QelLanguageEditor::ItemToSelect() const
{
    const QelIStringView language = currentLanguage ? View(currentLanguage->StringID()) : QelIStringView();
    for (QelTreeItem* item = tree.FirstItem(); item; item = item->Next()) {
        const Item kind = KindOf(*item);
        const QelTreeItem* parent = item->ParentItem();
        const bool ofLanguage = currentLanguage != nullptr;
        if (kind == Item::Language && ofLanguage && currentIndex < 0 && View(item->StringID()) == language)
            return item;
        if (kind == Item::LanguageMessage && ofLanguage && IndexOf(*item) == currentIndex && parent &&
            View(parent->StringID()) == language)
            return item;
        if (kind == Item::MessageLanguage && ofLanguage && IndexOf(*item) == currentIndex &&
            View(item->StringID()) == language)
            return item;
        if (kind == Item::Message && !ofLanguage && IndexOf(*item) == currentIndex)
            return item;
    }
    return nullptr;
}

void QelLanguageEditor::SelectItem(QelTreeItem& item, bool tellEditor)
{
    item.SetSelected(true);
    tree.SetCurrent(&item);
    // The scroll check goes only to a tree that is on the screen, as the constructor selects an
    // item too.
    if (tree.ScreenID())
        tree.Send(S_VSCROLL_CHECK);
    // Reaches TellEditor, and through it ItemSelected.
    if (tellEditor)
        item.CallUserFunction(QelEvent(L_SELECT), L_SELECT);
}

void QelLanguageEditor::FillReferenceLanguages()
{
    QelWindowObject* shown = referenceSelect.Items().Current();
    // Copied before the list is destroyed, since the shown entry goes with it. On the first
    // filling nothing is shown yet, and the current language is looked for instead.
    const QelIString kept(View(shown ? shown->StringID() : QelLanguageManager::CurrentLanguage()));
    referenceSelect.Destroy();
    QelWindowObject* chosen = nullptr;
    for (const auto& language : data.Languages()) {
        QelButton* entry = NewListEntry(language->StringID(), language.get(), D_MSG_REFERENCE_SELECTED);
        referenceSelect.Add(entry);
        if (!chosen && View(language->StringID()) == kept)
            chosen = entry;
    }
    if (!chosen)
        chosen = referenceSelect.Items().First();
    Choose(referenceSelect.Items(), chosen);
    // Without languages there is no entry, and referenceLanguage stays as the caller left it.
    if (chosen)
        ReferenceSelected();
}

void QelLanguageEditor::ClearFields()
{
    for (QelWindowObject* field : std::initializer_list<QelWindowObject*>{&stringIdField, &textField, &hotKeyCharField})
        field->SetText("");
    // A number field is made unanswered, because a zero would look like a value.
    numberIdField.SetUnanswered(true);
    hotKeyIndexField.SetUnanswered(true);
}

// `strings` covers what all languages share, `texts` what belongs to one language.
void QelLanguageEditor::EnableFields(bool strings, bool texts)
{
    EnableField(stringIdField, strings);
    EnableField(numberIdField, strings);
    for (QelWindowObject* field :
         std::initializer_list<QelWindowObject*>{&textField, &hotKeyCharField, &hotKeyIndexField})
        EnableField(*field, texts);
}

void QelLanguageEditor::ItemSelected(QelTreeItem& item, int index)
{
    // Choosing an item ends an addition that StartNew began.
    Label(acceptButton, "Modify", 'M', 0);
    // In language order the language is the entry's parent; in message order it is the entry
    // itself.
    switch (KindOf(item)) {
    case Item::LanguageMessage: ShowTranslation(item.ParentItem(), index); break;
    case Item::MessageLanguage: ShowTranslation(&item, index); break;
    case Item::Message: ShowMessage(index); break;
    case Item::Language: ShowLanguage(item); break;
    case Item::Root: ShowNothing(); break;
    }
    // StoreTexts writes only fields that are marked as changed, so the marks are cleared once the
    // fields have been filled; otherwise merely showing a message could count as editing it.
    for (QelWindowObject* field :
         std::initializer_list<QelWindowObject*>{&stringIdField, &textField, &hotKeyCharField, &hotKeyIndexField})
        field->SetChanged(false);
    EnableStepButtons(item);
}

/// One message in one language: all of its fields, beside the reference language's.
void QelLanguageEditor::ShowTranslation(const QelTreeItem* languageItem, int index)
{
    EnableFields(true, true);
    EnableEntryButtons(true, true);
    currentLanguage = languageItem ? LanguageNamed(languageItem->StringID()) : nullptr;
    currentIndex = index;
    // A language that is not found gives no rows, and the fields are left as they are.
    const std::vector<MessageRow> rows = currentLanguage ? RowsOf(*currentLanguage) : std::vector<MessageRow>();
    if (const MessageRow* row = RowAt(rows, index)) {
        ShowIdentity(*row);
        textField.SetText(row->text ? row->text->c_str() : "");
        hotKeyCharField.SetText(CharText(row->hotKeyChar).c_str());
        hotKeyIndexField.SetValue(row->hotKeyIndex);
    }
    // Comes after currentIndex is set, which decides the reference message.
    ShowReference();
}

/// A message as such: only what all languages share.
void QelLanguageEditor::ShowMessage(int index)
{
    ClearFields();
    EnableFields(true, false);
    EnableEntryButtons(true, true);
    // Having no language makes StoreTexts do nothing, so that accepting here changes the name
    // alone.
    currentLanguage = nullptr;
    currentIndex = index;
    const std::vector<MessageRow> rows = FirstLanguage() ? RowsOf(*FirstLanguage()) : std::vector<MessageRow>();
    if (const MessageRow* row = RowAt(rows, index))
        ShowIdentity(*row);
}

/// A language can only be deleted.
void QelLanguageEditor::ShowLanguage(const QelTreeItem& item)
{
    currentLanguage = LanguageNamed(item.StringID());
    // A language together with -1 is what Delete takes as the order to delete the whole language.
    currentIndex = -1;
    ClearFields();
    EnableFields(false, false);
    EnableEntryButtons(true, false);
}

// currentLanguage and currentIndex keep their values, so StartNew can still use the language; the
// delete and accept buttons are off meanwhile.
void QelLanguageEditor::ShowNothing()
{
    ClearFields();
    EnableFields(false, false);
    EnableEntryButtons(false, false);
}

void QelLanguageEditor::ShowIdentity(const MessageRow& row)
{
    stringIdField.SetText(row.stringID.c_str());
    numberIdField.SetValue(row.numberID);
}

void QelLanguageEditor::EnableEntryButtons(bool canDelete, bool canAccept)
{
    deleteButton.SetDisabled(!canDelete);
    acceptButton.SetDisabled(!canAccept);
}

/// Previous and Next go only where there is a message to go to.
void QelLanguageEditor::EnableStepButtons(QelTreeItem& item)
{
    // Headings between entries are passed over, as in Step. On the first entry of a second
    // language, Previous is enabled because the first language's entries lie before its heading.
    bool earlier = false;
    for (QelTreeItem* other = item.Previous(); other && !earlier; other = other->Previous())
        earlier = IsEntryItem(other);
    bool later = false;
    for (QelTreeItem* other = item.Next(); other && !later; other = other->Next())
        later = IsEntryItem(other);
    previousButton.SetDisabled(!earlier);
    nextButton.SetDisabled(!later);
}

void QelLanguageEditor::ShowReference()
{
    // Emptied first, so that a message or language that is not found leaves no text of the one
    // shown before.
    referenceText.SetText("");
    referenceChar.SetText("");
    referenceIndex.SetUnanswered(true);
    const std::vector<MessageRow> rows = referenceLanguage ? RowsOf(*referenceLanguage) : std::vector<MessageRow>();
    if (const MessageRow* row = RowAt(rows, currentIndex)) {
        referenceText.SetText(row->text ? row->text->c_str() : "");
        referenceChar.SetText(CharText(row->hotKeyChar).c_str());
        referenceIndex.SetValue(row->hotKeyIndex);
    }
}

// Has to run before the change. One state is held, and the next change replaces it.
void QelLanguageEditor::KeepUndo()
{
    undoData.reset(data.Duplicate());
    undoButton.SetDisabled(false);
}

void QelLanguageEditor::Accept()
{
    const QelIString typed(View(stringIdField.Text()));
    if (typed.empty()) {
        ReportError("A string ID must be specified.");
        return;
    }
    const bool adding = View(acceptButton.Text()) == addLabel;
    const int existing = data.FindMessage(typed.c_str());
    // A message may keep its own name: with "Ok" at index 2, accepting "Ok" there passes, while at
    // index 3, or when adding, it is refused.
    if ((existing >= 0 && existing != currentIndex) || (existing >= 0 && adding)) {
        ReportError(Sprintf("Message \"%s\" already exists.", typed.c_str()));
        return;
    }

    // Done only after the checks, so a refused entry does not replace the state that Undo would
    // bring back.
    KeepUndo();
    if (adding) {
        currentIndex = data.AddMessage();
        // The editor is not told of this selection, because showing the new, still empty message
        // would wipe the typed fields before they are stored.
        BuildTree(false);
        Label(acceptButton, "Modify", 'M', 0);
    }
    if (currentIndex >= 0) {
        StoreStringID();
        StoreTexts();
    }
    // The name may have changed the sort order; this also shows the stored values again.
    BuildTree(true);
}

void QelLanguageEditor::StoreStringID()
{
    const QelIString typed(View(stringIdField.Text()));
    // The name is shared, so it goes into every language. The index must not be negative here,
    // which Accept makes sure of.
    for (const auto& language : data.Languages()) {
        std::vector<MessageRow> rows = RowsOf(*language);
        if (MessageRow* row = currentIndex < int(rows.size()) ? &rows[currentIndex] : nullptr; row) {
            row->stringID = typed;
            SetRows(*language, rows);
        }
    }
    stringIdField.SetChanged(false);
    const std::vector<MessageRow> rows = FirstLanguage() ? RowsOf(*FirstLanguage()) : std::vector<MessageRow>();
    // AddMessage picks the number of a new message, so the field takes it from the set.
    if (const MessageRow* row = RowAt(rows, currentIndex))
        numberIdField.SetValue(row->numberID);
}

void QelLanguageEditor::StoreTexts()
{
    if (!currentLanguage)
        return;
    std::vector<MessageRow> rows = RowsOf(*currentLanguage);
    if (currentIndex >= int(rows.size()))
        return;
    MessageRow& row = rows[currentIndex];
    // Only the first character counts, and an emptied field stores 0, which means no hot key.
    if (hotKeyCharField.Changed())
        row.hotKeyChar = View(hotKeyCharField.Text()).empty() ? 0 : View(hotKeyCharField.Text()).front();
    if (hotKeyIndexField.Changed())
        row.hotKeyIndex = hotKeyIndexField.Value();
    if (textField.Changed()) {
        const QelIStringView text = View(textField.Text());
        // An emptied text is stored as no text, the same form that RowsOf gives an empty one.
        row.text = text.empty() ? std::nullopt : std::optional<QelIString>(text);
    }
    SetRows(*currentLanguage, rows);
    for (QelWindowObject* field :
         std::initializer_list<QelWindowObject*>{&textField, &hotKeyCharField, &hotKeyIndexField})
        field->SetChanged(false);
}

void QelLanguageEditor::ReferenceSelected()
{
    referenceText.SetText("");
    QelWindowObject* entry = referenceSelect.Items().Current();
    // Found by the entry's text, so the result is a language that is still in the set, or null.
    referenceLanguage = entry ? LanguageNamed(entry->Text()) : nullptr;
    if (currentIndex >= 0)
        ShowReference();
}

void QelLanguageEditor::Step(bool forwards)
{
    tree.SetFocus(true);
    QelTreeItem* item = tree.CurrentItem();
    // Nothing happens without a current item, or from a branch that is closed.
    if (!item || (item->First() && !item->Expanded()))
        return;
    do
        item = forwards ? item->Next() : item->Previous();
    while (item && !IsEntryItem(item));
    // With no further entry in that direction the selection stays where it is.
    if (item)
        SelectItem(*item, true);
}

void QelLanguageEditor::Undo()
{
    if (!undoData)
        return;
    // Assign destroys the languages that these pointers refer to, so their names are copied first
    // and looked up afterwards.
    const QelIString current(View(currentLanguage ? currentLanguage->StringID() : nullptr));
    const QelIString reference(View(referenceLanguage ? referenceLanguage->StringID() : nullptr));
    data.Assign(*undoData);
    currentLanguage = LanguageNamed(current.c_str());
    // An empty name means that no language was current, as for a message item, and that is kept. A
    // language that is gone after the undo gives way to the first.
    if (!currentLanguage && !current.empty())
        currentLanguage = FirstLanguage();
    referenceLanguage = LanguageNamed(reference.c_str());
    if (!referenceLanguage)
        referenceLanguage = FirstLanguage();
    // After a sixth message was added, the index is 5; the restored set has five messages, so it
    // becomes 4. An empty set gives -1.
    currentIndex = std::min(currentIndex, data.MessageCount() - 1);
    undoData.reset();
    undoButton.SetDisabled(true);
    BuildTree(true);
    FillReferenceLanguages();
}

void QelLanguageEditor::ToggleMore()
{
    ShowReferencePart(View(moreButton.Text()) == moreLabel);
}

void QelLanguageEditor::ShowReferencePart(bool shown)
{
    // The second number is the hot key's place in the label: in "<<  Less" the L stands at 4, in
    // "More  >>" the M at 0.
    if (shown)
        Label(moreButton, QelIString(lessLabel).c_str(), 'L', 4);
    else
        Label(moreButton, QelIString(moreLabel).c_str(), 'M', 0);

    // The editor keeps the width that it was made with; the reference part lies below all else, so that hiding it
    // takes only its own height away. The frame grows around that client area, as when the editor was first shown.
    const int clientHeight = shown ? wholeClientSize.Height() : referencePart.Region().top;
    normalRegion = QelRegion::Sized(normalRegion.left, normalRegion.top, wholeClientSize.Width(), clientHeight);
    KeepClientSize();
    UpdateScreenRegion();
    // Grown on the screen's right or lower edge, it moves back onto the screen rather than lose its buttons there.
    const QelRegion place =
        Region().Moved(-std::clamp(Region().right - (display->width - 1), 0, std::max(Region().left, 0)),
                       -std::clamp(Region().bottom - (display->height - 1), 0, std::max(Region().top, 0)));
    // The place moves by what hangs over, but not past the left or upper edge. On a display 800
    // wide, a right edge at 850 hangs over by 51: with the left edge at 100 the window moves 51,
    // with the left edge at 30 only 30.
    QelEvent size(S_SIZE);
    size.region = place;
    Event(size);
}

/// A place saved earlier gives the editor its place, and tells whether the reference part was shown; its size comes
/// from the parts that it shows, so that no saved size can cut off a button.
QelEventType QelLanguageEditor::Create(const QelEvent& event)
{
    const QelEventType answer = QelDialogWindow::Event(event);
    // Asked after the base class has created the window: a client area as high as the whole one
    // means that the reference part was shown.
    ShowReferencePart(ClientArea().Height() >= wholeClientSize.Height());
    return answer;
}

void QelLanguageEditor::Delete()
{
    KeepUndo();
    if (currentIndex < 0 && currentLanguage) {
        const auto& languages = data.Languages();
        const auto place = std::ranges::find(languages, currentLanguage, &std::unique_ptr<QelLanguageData>::get);
        // Settled before the removal, which makes `place` invalid. The pointer itself stays good,
        // since the vector holds pointers to the languages.
        QelLanguageData* following =
            place != languages.end() && place + 1 != languages.end() ? (place + 1)->get() : nullptr;
        // Compared while the language still exists; afterwards referenceLanguage would point to a
        // destroyed object.
        const bool wasReference = referenceLanguage == currentLanguage;
        data.RemoveLanguage(*currentLanguage);
        if (wasReference)
            referenceLanguage = FirstLanguage();
        // `languages` refers to the set's own list and so already lacks the deleted one. Of en, de
        // and fr, deleting de makes fr current, and deleting fr makes de current.
        currentLanguage = following ? following : (languages.empty() ? nullptr : languages.back().get());
        if (languages.empty())
            currentIndex = -1;
    } else if (currentIndex >= 0) {
        data.DeleteMessage(currentIndex);
        // The index now means the following message. After the last of five is deleted it goes
        // from 4 to 3, and after the only one from 0 to -1.
        if (currentIndex >= data.MessageCount())
            --currentIndex;
    }
    BuildTree(true);
    FillReferenceLanguages();
}

void QelLanguageEditor::StartNew()
{
    if (!currentLanguage)
        currentLanguage = FirstLanguage();
    currentIndex = -1;
    if (!currentLanguage)
        return;
    // Has to come before the label and the fields, because selecting the language item runs
    // ItemSelected, which sets "Modify" and disables the fields.
    BuildTree(true);
    Label(acceptButton, "Add", 'A', 0);
    acceptButton.SetDisabled(false);
    EnableFields(true, true);
    for (QelWindowObject* field : std::initializer_list<QelWindowObject*>{&stringIdField, &textField, &hotKeyCharField})
        field->SetText("");
    numberIdField.SetUnanswered(false);
    hotKeyIndexField.SetValue(QelMessageEntry::noHotKey);
    stringIdField.SetFocus(true);
}

void QelLanguageEditor::EditLanguages()
{
    LanguageDialog dialog(data);
    QelWindowManager::Center(&dialog);
    if (dialog.Run() != S_DLG_OK)
        return;
    if (data.Languages().empty())
        currentIndex = -1;
    // The dialog may have destroyed the language, so the pointer is only compared with those in
    // the set and not followed.
    if (!currentLanguage ||
        !std::ranges::count(data.Languages(), currentLanguage, &std::unique_ptr<QelLanguageData>::get))
        currentLanguage = FirstLanguage();
    if (!referenceLanguage ||
        !std::ranges::count(data.Languages(), referenceLanguage, &std::unique_ptr<QelLanguageData>::get))
        referenceLanguage = FirstLanguage();
    BuildTree(true);
    FillReferenceLanguages();
}

QelEventType QelLanguageEditor::Event(const QelEvent& event)
{
    switch (event.type) {
    case D_MSG_ITEM_SELECTED:
        // An event whose object is not a tree item is taken as handled without any effect.
        if (auto* item = ClassCast<QelTreeItem>(event.object))
            ItemSelected(*item, static_cast<int>(event.data));
        return event.type;
    case D_MSG_ACCEPT: Accept(); return event.type;
    case D_MSG_LANGUAGE_ORDER:
    // Both orders lead to the same call, since BuildTree asks the button which one is selected.
    case D_MSG_MESSAGE_ORDER: BuildTree(true); return event.type;
    case D_MSG_REFERENCE_SELECTED: ReferenceSelected(); return event.type;
    case D_MSG_NEXT:
    case D_MSG_PREVIOUS: Step(event.type == D_MSG_NEXT); return event.type;
    case D_MSG_UNDO: Undo(); return event.type;
    case D_MSG_MORE: ToggleMore(); return event.type;
    case S_CREATE: return Create(event);
    case D_MSG_DELETE: Delete(); return event.type;
    case D_MSG_NEW: StartNew(); return event.type;
    case D_MSG_LANGUAGES: EditLanguages(); return event.type;
    case N_CURRENT: OfferHelpLine(ChildOf(*this, names::editorHelpLine)); return QelDialogWindow::Event(event);
    case S_DEINITIALIZE:
        // The place is saved before the base class deals with the event, and only if the window is
        // shown.
        if (Shown())
            SaveWindowPlace(*this);
        return QelDialogWindow::Event(event);
    default: return QelDialogWindow::Event(event);
    }
}

// --- The dialog of languages

LanguageDialog::LanguageDialog(DesignerLanguageData& data)
    : QelDialogWindow(names::languageDialog, *resourcePersistence), data(data),
      languageList(ChildOf<QelVtList>(*this, names::languageList)),
      nameField(ChildOf<QelString>(*this, names::languageNameField)),
      acceptButton(ChildOf<QelButton>(*this, names::acceptButton)),
      deleteButton(ChildOf<QelButton>(*this, names::deleteButton))
{
    if (Error() != ERROR_NONE)
        MissingResource(names::languageDialog);
    deleteButton.SetDisabled(true);
    SetCurrent(&nameField);
    // Each entry carries its language as its object, which ties a renamed entry to the language
    // that Run has to rename.
    for (const auto& language : data.Languages())
        languageList.Add(NewEntry(language->StringID(), language.get()));
    if (QelWindowObject* first = languageList.First()) {
        Choose(languageList, first);
        EntrySelected(*first);
    }
}

LanguageDialog::~LanguageDialog() = default;

QelButton* LanguageDialog::NewEntry(const QelIChar* name, QelLanguageData* language)
{
    // An entry with a null language is one that was added in this dialog; Run makes the language
    // for it.
    return NewListEntry(name, language, D_MSG_ITEM_SELECTED);
}

void LanguageDialog::Accept()
{
    const QelIString name(View(nameField.Text()));
    if (name.empty()) {
        ReportError("A language ID must be specified.");
        return;
    }
    // Compared with the entries, not with the set, because the set does not yet know of this
    // dialog's changes.
    for (QelWindowObject* entry : languageList) {
        if (View(entry->Text()) == name) {
            ReportError(Sprintf("Language \"%s\" already exists.", name.c_str()));
            return;
        }
    }
    // The name becomes part of a stored name, which ends at its last full stop.
    if (!DesignerLanguageData::IsValidLanguageName(name)) {
        ReportError(Sprintf("\"%s\" cannot name a language.", name.c_str()));
        return;
    }
    if (View(acceptButton.Text()) == addLabel) {
        QelButton* entry = NewEntry(name.c_str(), nullptr);
        languageList.Add(entry);
        Choose(languageList, entry);
        nameField.SetFocus(true);
        // Puts the button back to "Modify", so that the next acceptance renames the new entry.
        EntrySelected(*entry);
    } else if (QelWindowObject* entry = languageList.Current()) {
        // The entry's language stays attached, so a renamed language keeps its texts.
        entry->SetText(name.c_str());
        entry->SetStringID(name.c_str());
        Choose(languageList, entry);
    }
}

void LanguageDialog::EntrySelected(QelWindowObject& entry)
{
    deleteButton.SetDisabled(false);
    nameField.SetText(entry.Text());
    Label(acceptButton, "Modify", 'M', -1);
}

void LanguageDialog::Delete()
{
    QelWindowObject* entry = languageList.Current();
    if (!entry)
        return;
    // Read before the entry leaves the list, as the list's links are needed for it.
    QelWindowObject* following = entry->Next();
    languageList.Subtract(entry);
    // Subtracted from the list but kept here, since Run still needs its language. The set itself
    // is untouched, so cancelling brings the language back.
    removedEntries.emplace_back(entry);
    if (QelWindowObject* next = following ? following : languageList.Last()) {
        Choose(languageList, next);
        EntrySelected(*next);
        return;
    }
    deleteButton.SetDisabled(true);
    // An empty list leaves nothing to modify, so the dialog turns to adding.
    StartNew();
}

void LanguageDialog::StartNew()
{
    nameField.SetText("");
    // Accept reads this label to learn that it has to add an entry.
    Label(acceptButton, "Add", 'A', -1);
    nameField.SetFocus(true);
}

QelEventType LanguageDialog::Event(const QelEvent& event)
{
    switch (event.type) {
    case D_MSG_ACCEPT: Accept(); return event.type;
    case D_MSG_ITEM_SELECTED:
        if (auto* entry = ClassCast<QelWindowObject>(event.object))
            EntrySelected(*entry);
        return event.type;
    case D_MSG_DELETE: Delete(); return event.type;
    case D_MSG_NEW: StartNew(); return event.type;
    default: return QelDialogWindow::Event(event);
    }
}

QelEventType LanguageDialog::Run()
{
    const QelEventType answer = Control();
    // All changes so far live in the dialog's entries, so leaving here discards them.
    if (answer != S_DLG_OK)
        return answer;
    // Removal comes before adding, because AddLanguage takes its messages from the first language
    // left. If all old languages are deleted and one is added, that one starts without messages.
    // Entries that were added and deleted in the same dialog have no language and are skipped.
    for (const auto& entry : removedEntries) {
        if (auto* language = static_cast<QelLanguageData*>(entry->userObject))
            data.RemoveLanguage(*language);
    }
    for (QelWindowObject* entry : languageList) {
        auto* language = static_cast<QelLanguageData*>(entry->userObject);
        if (!language)
            language = &data.AddLanguage(entry->Text());
        // Existing languages take over their entry's name here, whether or not it was changed.
        language->SetStringID(entry->Text());
    }
    return answer;
}

} // namespace qel::designer
