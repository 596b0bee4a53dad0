// The baselines for the start-up benchmark: an empty Qt Quick window, and (built with
// CONTROLS_WINDOW) the same window with what every page of Tafelo pays before it shows anything of
// its own: Qt Quick Controls in the Material style, Layouts, one button with a text, and the
// credential store's libraries loaded.
#include <QGuiApplication>
#include <QQuickView>
#ifdef CONTROLS_WINDOW
#include <QQuickStyle>
#endif

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQuickView view;
#ifdef CONTROLS_WINDOW
    QQuickStyle::setStyle(QStringLiteral("Material"));
    view.setSource(QUrl(
        QStringLiteral("data:text/plain,import QtQuick; import QtQuick.Controls; import QtQuick.Layouts; "
                       "Rectangle { color: \"#14181B\"; ColumnLayout { anchors.centerIn: parent; "
                       "Button { text: \"Anmelden\" } } }")));
#else
    view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick; Rectangle { color: \"#14181B\" }")));
#endif
    view.resize(1280, 800);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app, [] { qInfo("tafelo.startup: first frame"); },
        Qt::SingleShotConnection);
    view.show();
    return QGuiApplication::exec();
}
