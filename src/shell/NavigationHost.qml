import QtQuick
import Tafelo.Shell

// The navigation stack as the window shows it. Pages covered by a later page are hidden; a
// dialog or sheet stays visible over the page below it until a page is pushed over it.
Item {
    Repeater {
        model: AppServices.router
        delegate: StackEntry {}
    }

    SplashScreen {
        anchors.fill: parent
        visible: AppServices.notifier.starting
    }
}
