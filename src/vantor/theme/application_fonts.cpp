#include "vantor/theme/application_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <utility>

void loadApplicationFonts() {
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        // The faces are stored uncompressed: hand Qt the mapped bytes instead of a copy.
        const QResource resource(file);
        if (resource.compressionAlgorithm() != QResource::NoCompression) {
            QFontDatabase::addApplicationFont(file);
            continue;
        }
        const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                        qsizetype(resource.size()));
        if (QFontDatabase::addApplicationFontFromData(data) < 0)
            qWarning("Could not load font %s", qPrintable(file));
    }
    // Otherwise a text without a family is drawn in the system's face.
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Roboto")});
    QGuiApplication::setFont(font);
}
