import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One semester card: name and gear, badges, an optional period line and a chevron over three
// figures. An interactive card opens on a tap and its gear opens the editor; the semester list
// preview shows one that reacts to nothing.
Item {
    id: card

    required property string name
    // Each a map of "text" on its "color".
    required property var badges
    // Each a map of "label" over "value", the value in "color" (white when unset).
    required property var figures
    property string period
    property bool interactive: true

    signal tapped
    signal gearTapped

    implicitHeight: column.implicitHeight + 32
    Accessible.role: card.interactive ? Accessible.Button : Accessible.Grouping
    Accessible.name: card.badges.reduce((name, badge) => name + ", " + badge.text, card.name)
    Accessible.onPressAction: {
        if (card.interactive)
            card.tapped();
    }
    activeFocusOnTab: card.interactive
    KeyActivation.onActivated: {
        if (card.interactive)
            card.tapped();
    }

    FocusFrame {
        cornerRadius: 12
    }

    // A light shadow just below the card.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: face.radius
        color: "#33000000"
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        color: VantorTheme.primaryBackground
    }

    MouseArea {
        anchors.fill: parent
        visible: card.interactive
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }

    ColumnLayout {
        id: column
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 16
        }
        spacing: 12

        RowLayout {
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                RowLayout {
                    InfoText {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: card.name
                        font: VantorTheme.titleLarge.font
                        color: VantorTheme.primaryText
                    }

                    VantorIconButton {
                        visible: card.interactive
                        iconGlyph: "\ue8b8"
                        iconSize: 22
                        iconColor: VantorTheme.secondaryText
                        text: "Semester bearbeiten"
                        tapAction: () => card.gearTapped()
                    }

                    Text {
                        visible: !card.interactive
                        text: "\ue8b8"
                        font.family: "Material Icons"
                        font.pixelSize: 22
                        color: VantorTheme.secondaryText
                        Accessible.ignored: true
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: card.badges
                        delegate: Rectangle {
                            required property var modelData
                            width: badge.implicitWidth + 16
                            height: badge.implicitHeight + 8
                            radius: 8
                            color: modelData.color

                            InfoText {
                                id: badge
                                anchors.centerIn: parent
                                text: parent.modelData.text
                                font: VantorTheme.bodySmall.font
                                color: "white"
                            }
                        }
                    }
                }

                InfoText {
                    visible: card.period !== ""
                    text: card.period
                    font: VantorTheme.bodyMedium.font
                    color: VantorTheme.secondaryText
                }
            }

            Text {
                text: "\ue5cc"
                font.family: "Material Icons"
                font.pixelSize: 24
                color: VantorTheme.secondaryText
                Accessible.ignored: true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: VantorTheme.alternate
        }

        Row {
            Layout.fillWidth: true

            Repeater {
                model: card.figures
                delegate: Column {
                    required property var modelData
                    width: parent ? parent.width / 3 : 0
                    spacing: 4

                    InfoText {
                        text: parent.modelData.label
                        font: VantorTheme.bodySmall.font
                        color: VantorTheme.secondaryText
                    }

                    InfoText {
                        width: parent.width
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: parent.modelData.value
                        font: VantorTheme.titleMedium.font
                        color: parent.modelData.color || VantorTheme.primaryText
                    }
                }
            }
        }
    }
}
