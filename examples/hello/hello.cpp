/*
 * Opens one window with a text field and a button, then runs the event loop; the button's function
 * shows the field's text in a message window.
 */
#include <qel.hpp>

using namespace qel;

static QelEventType Greet(QelWindowObject* button, QelEvent&, QelEventType code)
{
    if (code == L_SELECT) {
        // The lookup finds the field by the string ID that main gives it.
        const QelIChar* name = button->Parent()->GetObject("Name")->Text();
        QelMessageWindow("Hello", QEL_ASTERISK_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "Hello, %s!", name).Control();
    }
    return 0;
}

int main(int argc, char* argv[])
{
    QelApplication application(argc, argv);
    if (!application.Started())
        return 1;

    auto* window = new QelWindow(4, 2, 36, 3);
    window->AddStandardFrame("Hello");
    window->Add(new QelString(2, 1, 20, "world", 40))->SetStringID("Name");
    window->Add(new QelButton(24, 1, 10, 1, "Greet"))->SetUserFunction(Greet);
    application.windowManager->Add(window);
    application.Control();
}
