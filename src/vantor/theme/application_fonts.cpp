#include "vantor/theme/application_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

#include <utility>

void loadApplicationFonts() {
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        if (QFontDatabase::addApplicationFont(file) < 0)
            qWarning("Could not load font %s", qPrintable(file));
    }
}
