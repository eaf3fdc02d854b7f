// Runs the code of the framework guide and says where it does not do what the page says of it.

#include <qel.hpp>

#include <cstdio>
#include <memory>

using namespace qel;

#include "framework.md.inc"

namespace {

// Counts the claims that did not hold; main turns it into the exit status.
int failures = 0;

// Goes on after a failure, so one run reports each claim that does not hold.
void Expect(bool holds, const char* claim)
{
    if (!holds) {
        std::printf("not so: %s\n", claim);
        ++failures;
    }
}

// Returns the window it was given, so that a caller can create, show and keep it in one
// expression.
QelWindow* Shown(QelApplication& application, QelWindow* window)
{
    application.windowManager->Add(window);
    return window;
}

void CountPresses(QelApplication& application)
{
    auto* counter = static_cast<Counter*>(Shown(application, new Counter));
    // The messages go straight to the counter, without a press of its button.
    counter->Event(QelEvent(Counter::COUNT));
    counter->Event(QelEvent(Counter::COUNT));
    Expect(counter->shown->Value() == 2, "the counter counts the messages of its button");
}

void StoreAndReadTwoViews(QelApplication& application)
{
    QelWindow* window = Shown(application, TwoViews());
    Expect(StoreWindow(*window, "guide.vdf") == ERROR_NONE, "the window is stored");
    const std::unique_ptr<QelWindow> read = ReadWindow("guide.vdf");
    // Each claim tests the pointer first, so a failed read is reported and not followed.
    Expect(read && read->Count() == window->Count(), "the window is read back with its fields");
    Expect(read && ClassCast<QelInteger>(read->First())->Value() == 42, "its field shows the stored value");
}

void SpeakTheLanguageOfTheFile(QelApplication& application)
{
    QelStorage file("texts.vdf", FILE_CREATE);
    StoreGerman(file);
    const LanguageHandle messages(greetings);
    QelWindow* window = Shown(application, new QelWindow(2, 2, 30, 4));
    QelPrompt* greeting = Greeting(messages);
    window->Add(greeting);
    Expect(StringCompare(greeting->Text(), "Hello") == 0, "the prompt greets in English first");
    SpeakGerman(file);
    Expect(StringCompare(greeting->Text(), "Hallo") == 0, "the prompt greets in German once the file is known");
    // The window must leave the manager before it is deleted, or the manager would be left with a
    // dead pointer.
    application.windowManager->Subtract(window);
    delete window;
    // The language is not tied to this function, so it is set back by hand.
    QelLanguageManager::SetLanguage("en");
    // The file is a local object, and the shared persistence must let go of its address before
    // this function returns.
    QelApplication::dataPersistence->SubtractFileSystem(&file);
}

} // namespace

int main(int argc, char* argv[])
{
    QelApplication application(argc, argv);
    // 2 tells a failed start from the 1 of a claim that does not hold.
    if (!application.Started())
        return 2;
    auto* hello = Shown(application, new QelWindow(4, 2, 36, 3));
    hello->Add(new QelButton(24, 1, 10, 1, "Greet"))->SetUserFunction(Greet);

    CountPresses(application);
    StoreAndReadTwoViews(application);
    SpeakTheLanguageOfTheFile(application);
    return failures == 0 ? 0 : 1;
}
