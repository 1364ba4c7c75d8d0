#include "app/Program.h"

#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"
#include "platform/ErrorDispatch.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/EnterPressesButton.h"

void setApplicationTitle() { QApplication::setApplicationName(QStringLiteral("TORVELA APP")); }

int runProgram(int argc, char **argv)
{
    Application app(argc, argv);
    setApplicationTitle();
    EnterPressesButton enter;
    app.installEventFilter(&enter);

    // Logout, shutdown or `kill` end the program as closing its window does, so the
    // settings are written on the way out.
    QuitSignals kraj;
    bool zavrsiti = false;
    QObject::connect(&kraj, &QuitSignals::received, [&zavrsiti](int) {
        zavrsiti = true;
        if (Pocetna)
            Pocetna->close();
        QCoreApplication::exit(0);  // every loop, a modal dialog's too, also before the main one runs
    });

    SingleInstance Mutex(QStringLiteral("Torvela"));
    if (Mutex.handOverTo(QApplication::arguments()))
        return 0;  // another copy runs; it has our arguments
    // A later copy's arguments change nothing here.
    QObject::connect(&Mutex, &SingleInstance::otherInstance, [](const QStringList &) {});

    auto pocetna = std::make_unique<TPocetna>(ProgramEnv::system(QApplication::applicationDirPath()));
    if (!pocetna->started())
        return 0;  // no database: the program ends without a window and leaves Opcije.ini alone
    int rc = 0;
    if (!zavrsiti) {  // a signal during start-up (inside an error dialog) ends it here
        pocetna->show();
        if (!zavrsiti)
            rc = QApplication::exec();
    }
    pocetna.reset();
    return rc;
}
