import QtQuick
import Tafelo.Shell

// Shows the tab shell for a router entry; a new page object builds a new shell.
Loader {
    property string initialTab
    property PageArguments page
    // The page the shell was built for: bindings settling at creation must not build it twice.
    property PageArguments shownPage: null

    function reload() {
        if (!active)
            shownPage = null;
        if (!page || !active || page === shownPage)
            return;
        shownPage = page;
        setSource(Qt.resolvedUrl("NavBarPage.qml"), { "initialTab": initialTab, "page": page });
    }

    onPageChanged: reload()
    onActiveChanged: reload()
    Component.onCompleted: reload()
}
