import QtQuick
import Tafelo.Shell

// The navigation stack as the window shows it. Pages covered by a later page are hidden; a
// dialog or sheet stays visible over the page below it until a page is pushed over it.
Item {
    id: host

    readonly property bool starting: AppServices.notifier.starting

    Repeater {
        model: AppServices.router

        delegate: Item {
            id: entry

            required property int entryId
            required property int kind
            required property url pageUrl
            required property bool inShell
            required property string shellTab
            required property string pageName
            required property QtObject pageArguments
            required property url source
            required property var properties
            required property bool barrierDismissible
            required property bool covered
            required property int transitionDuration

            width: host.width
            height: host.height
            visible: !covered

            Loader {
                anchors.fill: parent
                active: !host.starting
                sourceComponent: entry.kind === VTRouter.Page ? (entry.inShell ? shellPage : alonePage) : overlayComponent
            }

            Component {
                id: alonePage
                PageLoader {
                    pageUrl: entry.pageUrl
                    pageName: entry.pageName
                    pageArguments: entry.pageArguments
                    fadeDuration: entry.transitionDuration
                }
            }

            Component {
                id: shellPage
                NavBarPage {
                    initialTab: entry.shellTab
                    pageName: entry.pageName
                    pageArguments: entry.pageArguments
                }
            }

            Component {
                id: overlayComponent
                OverlayEntry {
                    entryId: entry.entryId
                    isSheet: entry.kind === VTRouter.Sheet
                    contentUrl: entry.source
                    contentProperties: entry.properties
                    barrierDismissible: entry.barrierDismissible
                }
            }
        }
    }

    SplashScreen {
        anchors.fill: parent
        visible: host.starting
    }
}
