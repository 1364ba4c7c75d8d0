#include "OffscreenScreen.h"

#include <QTemporaryFile>

void useOffscreenScreen(int width, int height)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("offscreen"))
        return;  // a real display keeps its screens
    static QTemporaryFile config;  // read when the application starts; lives as long as the process
    if (!config.open())
        qFatal("cannot write the offscreen screen configuration");
    config.resize(0);
    config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
}
