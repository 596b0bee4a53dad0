import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// The kit's single-choice dropdown over a page model's controller: it shows the controller's
// value only when that is one of the options, else the hint; a choice goes into the controller,
// and every change of the controller's value (by the menu or by the page) is reported.
Rectangle {
    id: root

    property alias controller: choice.controller
    property alias options: choice.options
    property string hintText
    property string iconGlyph: "\ue5c5"
    property color iconColor: VantorTheme.secondaryText
    property vantorTextStyle textStyle: VantorTheme.bodyMedium
    property color fillColor: VantorTheme.secondaryBackground
    property real elevation: 2
    property real borderWidth: 0
    property real borderRadius: 0
    property color borderColor: "transparent"
    property real marginStart: 0
    property real marginTop: 0
    property real marginEnd: 0
    property real marginBottom: 0

    // The controller's value after each change; undefined for none.
    signal changed(var value)

    readonly property bool showsHint: choice.currentIndex < 0
    // The text colour of the box and of every menu entry: the popup lies in the window's overlay
    // and does not inherit the box's colour, so it is given the colour itself.
    readonly property color textColor: textStyle.hasColor ? textStyle.color : VantorTheme.primaryText
    // The hint's colour, where it must not read as a choice.
    property color hintColor: textColor

    implicitWidth: 200
    implicitHeight: 48
    color: fillColor
    radius: borderRadius
    border.width: borderWidth
    border.color: borderColor

    SingleChoiceModel {
        id: choice
        onReported: value => root.changed(value)
    }

    ComboBox {
        id: box
        objectName: "box"
        anchors.fill: parent
        enabled: choice.options.length > 0
        model: choice.options
        leftPadding: root.marginStart
        rightPadding: root.marginEnd
        topPadding: root.marginTop
        bottomPadding: root.marginBottom
        flat: true
        background: null
        onActivated: index => choice.choose(choice.options[index])
        // Also what assistive programs read: the box's own pick may differ while the hint shows.
        displayText: root.showsHint ? root.hintText : choice.currentLabel
        Accessible.name: displayText

        // The menu's opening and closing, for tests that drive the window from outside.
        LoggingCategory {
            id: menuLog
            name: "tafelo.kit.dropdown"
            defaultLogLevel: LoggingCategory.Warning
        }
        Connections {
            target: box.popup
            function onOpened() { console.debug(menuLog, "menu open"); }
            function onClosed() { console.debug(menuLog, "menu closed"); }
        }

        Binding {
            box.currentIndex: choice.currentIndex
        }

        contentItem: Text {
            objectName: "shownText"
            textFormat: Text.PlainText
            text: box.displayText
            font: root.textStyle.font
            color: root.showsHint ? root.hintColor : root.textColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            rightPadding: 24
        }

        indicator: Text {
            x: box.width - width - root.marginEnd
            y: (box.height - height) / 2
            text: root.iconGlyph
            font.family: "Material Icons"
            font.pixelSize: 24
            color: root.iconColor
        }

        font: root.textStyle.font
        Material.foreground: root.textColor
        delegate: ItemDelegate {
            id: entry
            required property string modelData
            objectName: "option_" + modelData
            text: modelData
            // The entry the arrow keys reach shows, as the pointer's does.
            highlighted: ListView.isCurrentItem
            Accessible.name: modelData
            width: ListView.view ? ListView.view.width : 0
            height: 48
            contentItem: Text {
                objectName: "optionText"
                textFormat: Text.PlainText
                text: entry.modelData
                font: entry.font
                color: entry.Material.foreground
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }

        popup.background: Rectangle {
            color: root.fillColor
            radius: 4
        }
        popup.Material.elevation: Math.floor(root.elevation)
        popup.Material.foreground: root.textColor
    }
}
