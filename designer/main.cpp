// lumo32, the designer: lumo32 [file.vdf]

#include "designer/shell/control/session.hpp"
#include "platform/devices/beep.hpp"

// Starts the application object and passes it to DesignerMain, or beeps and returns 1 if it did
// not start.
int main(int argc, char* argv[])
{
    qel::QelApplication application(argc, argv);
    if (!application.Started()) {
        qel::Beep();
        return 1;
    }
    return qel::designer::DesignerMain(application);
}
