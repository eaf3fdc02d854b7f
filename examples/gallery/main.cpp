// The gallery: a window for each family of controls. Each page is one file in pages/.

#include "gallery/start_window.hpp"

int main(int argc, char* argv[])
{
    qel::QelApplication application(argc, argv);
    if (!application.Started()) {
        qel::Beep();
        return 1;
    }

    gallery::ShowStartWindow();
    application.Control();
    return 0;
}
