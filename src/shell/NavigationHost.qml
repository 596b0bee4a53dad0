import QtQuick
import Tafelo.Shell

// The navigation stack as the window shows it (under the splash while the application starts). Pages covered by a later page are hidden; a
// dialog or sheet stays visible over the page below it until a page is pushed over it.
Item {
    Repeater {
        model: AppServices.router
        delegate: StackEntry {}
    }
}
