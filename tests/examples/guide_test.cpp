// The examples of docs/framework.md, as they stand there, and what the guide says that they do.

#include "support/application_test.hpp"

#include <qel.hpp>

namespace qel::test {
namespace {

// --- Events

/// A window that counts the presses of its button. The button sends a message of the program's own, and the
/// window's `Event` says where each message goes.
class Counter : public QelWindow {
public:
    enum : QelEventType { COUNT = USER_EVENTS };

    Counter() : QelWindow(2, 2, 30, 4)
    {
        AddStandardFrame("Counter");
        auto* button = new QelButton(2, 1, 10, 1, "Count");
        button->SetSendMessageWhenSelected(true);
        button->SetSendMessageValue(COUNT);
        Add(button);
        Add(shown);
    }

    QelEventType Event(const QelEvent& event) override
    {
        switch (event.type) {
        case COUNT: return Count();
        default: return QelWindow::Event(event);
        }
    }

    QelInteger* const shown = new QelInteger(14, 1, 8, 0);

private:
    QelEventType Count()
    {
        shown->SetValue(shown->Value() + 1);
        return COUNT;
    }
};

// --- Data objects

/// Two fields over one value: what is typed into one shows in the other.
QelWindow* TwoViews()
{
    auto* window = new QelWindow(2, 2, 30, 4);
    window->AddStandardFrame("Two views");
    auto* value = new QelIntegerData(42);
    window->Add(new QelInteger(2, 1, 10, value));
    window->Add(new QelInteger(14, 1, 10, value));
    return window;
}

// --- Persistence

/// Writes the window into a new data file under the name "Main".
int StoreWindow(QelWindow& window, const QelIChar* fileName)
{
    QelStorage file(fileName, FILE_CREATE);
    QelObjectPersistence persistence(&file);
    window.SetStringID("Main");
    window.Write(persistence);
    return persistence.Error() != ERROR_NONE ? persistence.Error() : file.Save();
}

/// Reads "Main" back, or answers null.
std::unique_ptr<QelWindow> ReadWindow(const QelIChar* fileName)
{
    QelStorage file(fileName, FILE_READ);
    QelObjectPersistence persistence(&file, builtInDataClasses, builtInObjectClasses);
    auto window = std::make_unique<QelWindow>("Main", persistence);
    return window->Error() == ERROR_NONE ? std::move(window) : nullptr;
}

// --- Languages

constexpr QelMessageEntry englishGreetings[] = {defaultMessage, {"Hello", 1}, endOfMessages};
constexpr QelMessageSet greetings{"Greetings", englishGreetings};

/// Stores the German texts of the set, as the designer's message editor does.
void StoreGerman(QelStorage& file)
{
    constexpr QelMessageEntry german[] = {defaultMessage, {"Hallo", 1}, endOfMessages};
    QelDataPersistence persistence(&file);
    QelLanguageData translation(german);
    translation.SetStringID(greetings.name);
    persistence.PushName("de");
    translation.Write(persistence);
    persistence.PopName();
}

/// A prompt that shows message 1 in the current language, and follows a change of language.
QelPrompt* Greeting(const LanguageHandle& messages)
{
    return new QelPrompt(2, 1, 20, messages->GetMessageData(1));
}

/// Makes the file's translations known, and speaks German.
void SpeakGerman(QelStorage& file)
{
    QelApplication::dataPersistence->AddFileSystem(&file, QelApplication::i18nStorage);
    QelLanguageManager::SetLanguage("de");
}

// --- What the guide says of them

using Guide = ApplicationTest;

TEST_F(Guide, TheCounterCountsThePressesOfItsButton)
{
    auto* counter = Show(new Counter);
    Click(counter->First());
    Click(counter->First());
    EXPECT_EQ(counter->shown->Value(), 2);
}

TEST_F(Guide, TwoFieldsShowOneValue)
{
    QelWindow* window = Show(TwoViews());
    auto* first = ClassCast<QelInteger>(window->First());
    auto* second = ClassCast<QelInteger>(first->Next());
    Click(first);
    Press(KEY_END);
    Type("7");
    Press(KEY_TAB);
    EXPECT_EQ(second->Value(), 427);
    EXPECT_STREQ(second->Text(), "427");
}

TEST_F(Guide, AStoredWindowIsReadBackWithItsFields)
{
    const TemporaryDirectory directory;
    const std::unique_ptr<QelWindow> window(TwoViews());
    ASSERT_EQ(StoreWindow(*window, "guide.vdf"), ERROR_NONE);

    const std::unique_ptr<QelWindow> read = ReadWindow("guide.vdf");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Count(), window->Count());
    EXPECT_EQ(ClassCast<QelInteger>(read->First())->Value(), 42);
}

TEST_F(Guide, AMessageFollowsTheLanguage)
{
    const TemporaryDirectory directory;
    QelStorage file("texts.vdf", FILE_CREATE);
    StoreGerman(file);

    const LanguageHandle messages(greetings);
    auto* window = Show(new QelWindow(2, 2, 30, 4));
    QelPrompt* greeting = Greeting(messages);
    window->Add(greeting);
    EXPECT_STREQ(greeting->Text(), "Hello");

    SpeakGerman(file);
    EXPECT_STREQ(greeting->Text(), "Hallo");

    windowManager->Subtract(window);
    delete window;
    QelLanguageManager::SetLanguage("en");
    dataPersistence->SubtractFileSystems();
}

} // namespace
} // namespace qel::test
