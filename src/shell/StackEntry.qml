import QtQuick
import Tafelo.Kit
import Tafelo.Shell

// One entry of the navigation stack: a page (alone or in the tab shell), or a dialog or sheet.
Item {
    id: entry

    required property int entryId
    required property int kind
    required property bool inShell
    required property string shellTab
    required property PageArguments page
    required property url source
    required property var properties
    required property bool barrierDismissible
    required property bool covered
    required property int transitionDuration

    readonly property bool ready: !AppServices.notifier.starting
    readonly property bool isPage: kind === VTRouter.Page

    anchors.fill: parent
    visible: !covered

    // A control the keyboard reaches is scrolled into sight, above the tab bar in the shell.
    FocusInView {
        area: entry
        endRoom: entry.isPage && entry.inShell ? TabBarGeometry.room : 0
    }

    PageLoader {
        anchors.fill: parent
        active: entry.ready && entry.isPage && !entry.inShell
        page: entry.page
        fadeDuration: entry.transitionDuration
    }

    ShellLoader {
        anchors.fill: parent
        active: entry.ready && entry.isPage && entry.inShell
        initialTab: entry.shellTab
        page: entry.page
    }

    OverlayLoader {
        anchors.fill: parent
        active: !entry.isPage
        entryId: entry.entryId
        isSheet: entry.kind === VTRouter.Sheet
        contentUrl: entry.source
        contentProperties: entry.properties
        barrierDismissible: entry.barrierDismissible
    }
}
