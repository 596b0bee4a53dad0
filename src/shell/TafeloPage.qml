import QtQuick
import Tafelo.Kit
import Tafelo.Shell

// The base of every page view: the page's route values, its background, the title bar with the
// back arrow and a tap outside the controls that takes the keyboard focus away.
Rectangle {
    id: page

    // The shown page's route values; the page loader hands them over.
    property PageArguments pageArguments
    // A page without a title has no title bar.
    property string title
    // What assistive programs announce for the page; pages without a title bar name themselves.
    property string accessibleTitle: title
    property bool titleBarVisible: title !== ""
    // Centred in the bar, else beside the back arrow.
    property bool titleCentered: false
    property bool backVisible: true
    property var backAction: () => AppServices.router.pop()
    // Content below the title bar anchors to its bottom.
    readonly property Item titleBar: bar

    color: VantorTheme.primaryBackground
    Accessible.role: Accessible.Pane
    Accessible.name: accessibleTitle

    // A tap that no control takes removes the keyboard focus.
    TapHandler {
        onTapped: page.forceActiveFocus()
    }

    Item {
        id: bar
        visible: page.titleBarVisible
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
        }
        height: 56

        VantorIconButton {
            id: back
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 4
            visible: page.backVisible
            iconGlyph: "\ue5c4"
            iconColor: VantorTheme.primaryText
            text: "Zurück"
            tapAction: page.backAction
        }

        Text {
            textFormat: Text.PlainText
            x: back.x + back.width + 8
            anchors.horizontalCenter: page.titleCentered ? parent.horizontalCenter : undefined
            anchors.verticalCenter: parent.verticalCenter
            // A centred title sits on whole pixels; one beside the arrow stays where a row puts it.
            anchors.alignWhenCentered: page.titleCentered
            text: page.title
            font: VantorTheme.headlineMedium.font
            color: VantorTheme.primaryText
        }
    }
}
