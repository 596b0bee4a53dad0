import QtQuick
import Tafelo.Shell

// Shows the tab shell for a router entry; a new page object builds a new shell.
Loader {
    property string initialTab
    property PageArguments page

    function reload() {
        if (page && active)
            setSource(Qt.resolvedUrl("NavBarPage.qml"), { "initialTab": initialTab, "page": page });
    }

    onPageChanged: reload()
    onActiveChanged: reload()
    Component.onCompleted: reload()
}
