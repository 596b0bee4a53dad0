// The baseline for the start-up benchmark: an empty Qt Quick window.
#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick; Rectangle { color: \"#14181B\" }")));
    view.resize(1280, 800);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app, [] { qInfo("tafelo.startup: first frame"); },
        Qt::SingleShotConnection);
    view.show();
    return QGuiApplication::exec();
}
