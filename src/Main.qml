import QtQuick
import Tafelo.Kit
import Tafelo.Shell

// The window shows the splash in its first frame; the state store, then the pages and their
// controls load behind it. main() sizes it to the screen before it shows it.
Window {
    width: 1280
    height: 800
    title: "Tafelo"
    color: VantorTheme.primaryBackground

    Loader {
        anchors.fill: parent
        active: AppServices.stateLoaded
        asynchronous: true
        source: "AppContent.qml"
    }

    SplashScreen {
        anchors.fill: parent
        visible: AppServices.notifier.starting
    }
}
