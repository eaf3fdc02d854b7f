#pragma once

#include "foundation/i18n/language_manager.hpp"
#include "windows/button/icon.hpp"
#include "windows/core/dialog_window.hpp"
#include "windows/core/error_stub.hpp"

#include <algorithm>

namespace qel {

class QelText;
struct MessageView;

/// `QEL_NO_ICON`, or the number of a built-in icon such as `QEL_QUESTION_ICON`.
using QelMessageIcon = std::uint16_t;
inline constexpr QelMessageIcon QEL_NO_ICON = 0;

/// The buttons' texts, numbered by their flags. A translation may add texts for the eight higher flags.
inline constexpr QelMessageEntry messageWindowMessageTable[] = {
    defaultMessage,
    {"OK", QEL_BUTTON_OK, nullptr, 'O', 0},
    {"Yes", QEL_BUTTON_YES, nullptr, 'Y', 0},
    {"No", QEL_BUTTON_NO, nullptr, 'N', 0},
    {"Abort", QEL_BUTTON_ABORT, nullptr, 'A', 0},
    {"Retry", QEL_BUTTON_RETRY, nullptr, 'R', 0},
    {"Ignore", QEL_BUTTON_IGNORE, nullptr, 'I', 0},
    {"Cancel", QEL_BUTTON_CANCEL, nullptr, 'C', 0},
    {"Help", QEL_BUTTON_HELP, nullptr, 'H', 0},
    endOfMessages,
};
inline constexpr QelMessageSet messageWindowMessages{"QelMessageWindow", messageWindowMessageTable};

namespace option {
/// The message, the icon, the buttons and the default button.
inline constexpr Option messageContents = whileUnshown;
} // namespace option

/// A message box. It builds and sizes its contents each time that it is shown, in the middle of the screen:
///
///     QelMessageWindow question("Close", QEL_QUESTION_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO, QEL_BUTTON_YES,
///                               "Save the changes to %s?", name);
///     if (question.Control() == S_DLG_YES)
///
/// The button of bit n answers `S_DLG_OK` + n, except for Help, which asks for help and leaves the box open.
/// `Duplicate` gives a plain dialog window; the copy constructor gives a message window.
class QelMessageWindow : public QelDialogWindow {
    // A test for the dialog window's class does not find a message window.
    QEL_CLASS(QelMessageWindow, QelWindow, ID_MESSAGE_WINDOW)

    /// The message is formatted as by `Sprintf`, and may have any length.
    template <class... Arguments>
    QelMessageWindow(TextSource title, QelMessageIcon icon, QelMessageButtons buttons, QelMessageButtons defaultFlag,
                     const QelIChar* format, const Arguments&... arguments)
        : QelMessageWindow(Sprintf(format, arguments...), title, icon, buttons, defaultFlag)
    {}
    /// The message is cut off so that it fits `size`.
    template <class... Arguments>
    QelMessageWindow(TextSource title, QelMessageIcon icon, QelMessageButtons buttons, QelMessageButtons defaultFlag,
                     std::uint16_t size, const QelIChar* format, const Arguments&... arguments)
        : QelMessageWindow(LimitMessage(Sprintf(format, arguments...), size), title, icon, buttons, defaultFlag)
    {}
    QelMessageWindow(const QelMessageWindow& other);
    QelMessageWindow(const QelIChar* name, QelObjectPersistence& persistence);
    ~QelMessageWindow() override;

    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelObjectPersistence& persistence);
    QelReadFunction<QelObjectPersistence> ReadFunction() const override { return Read; }
    /// Stores what the contents are built from, not the contents.
    void Write(QelObjectPersistence& persistence) override;

    QelEventType Event(const QelEvent& event) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- The contents. None of them changes while the window is shown.

    QelMessageButtons Buttons() const { return buttonFlags; }
    QelMessageButtons AddButtons(QelMessageButtons flags);
    QelMessageButtons ClearButtons(QelMessageButtons flags);
    QelMessageButtons DefaultButtonFlag() const { return defaultButtonFlag; }
    QelMessageButtons SetDefaultButtonFlag(QelMessageButtons flag);
    QelMessageIcon Icon() const { return icon; }
    QelMessageIcon SetIcon(QelMessageIcon number) { return Set(option::messageContents, icon, number); }

    /// Null when there is none.
    const QelIChar* Message() const;
    template <class... Arguments>
    void SetMessage(const QelIChar* format, const Arguments&... arguments)
    {
        TakeMessage(Sprintf(format, arguments...));
    }
    template <class... Arguments>
    void SetMessageSized(std::uint16_t size, const QelIChar* format, const Arguments&... arguments)
    {
        TakeMessage(LimitMessage(Sprintf(format, arguments...), size));
    }

protected:
    // The window owns these two also before it has added them to its lists.
    WeakPointer<QelTitle> title;
    WeakPointer<QelText> textObject;

    WeakPointer<QelIcon> iconObject;
    /// The buttons are this child and all after it.
    WeakPointer<QelWindowObject> firstButton;
    LanguageHandle languageData{messageWindowMessages};
    QelMessageButtons buttonFlags = 0;
    QelMessageButtons defaultButtonFlag = 0;
    QelMessageIcon icon = QEL_NO_ICON;

private:
    /// How many of the icon, the text and the buttons have been built or kept since the window was last shown.
    QelNumberID memberCount = 0;

    QelMessageWindow(const QelIString& message, TextSource titleText, QelMessageIcon icon, QelMessageButtons buttons,
                     QelMessageButtons defaultFlag);

    void TakeMessage(const QelIString& message);
    void ReadMessage(QelFile& file, QelObjectPersistence& persistence);
    void WriteMessage(QelFile& file, QelObjectPersistence& persistence);

    bool OnText(const QelEvent& event) const;
    QelEventType AnswerDefault(const QelEvent& event);
    QelEventType Initialize(const QelEvent& event);
    void NumberMember(QelWindowObject& member);
    void DeleteButtons();
    void BuildFrame();
    void BuildIcon();
    void BuildButton(int bit);

    QelEventType ComputeSize(const QelEvent& event);
    void ShowMessage(const MessageView& view, int left, int top);
    /// The width that the title needs.
    int MeasureTitle() const;
    QelRegion MeasureMessage() const;
    int MessageLineHeight() const;
    QelRegion MeasureIcon(const QelEvent& event);
    int MeasureButtonWidth() const;
    int ButtonCount() const;

    /// How the buttons stand: in one row, unless the screen is too narrow for it. In pixels.
    struct ButtonRows {
        int count = 0;
        int buttonWidth = 0;
        int buttonHeight = 0;
        int gap = 0; ///< between two buttons, across and down
        int perRow = 1;

        int Pitch() const { return buttonWidth + gap; }
        int Width() const { return std::min(count, perRow) * Pitch(); }
        /// What the rows below the first add to the window's height.
        int ExtraHeight() const { return count == 0 ? 0 : (count - 1) / perRow * (buttonHeight + gap); }
    };
    ButtonRows ArrangeButtons(const QelEvent& event) const;
    void PlaceButtons(const QelEvent& event, const ButtonRows& rows, int windowWidth, int bottom);
};

} // namespace qel
