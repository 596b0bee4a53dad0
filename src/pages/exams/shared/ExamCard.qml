import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One exam of a course: title over date, weight, plus-points mark and grade. A tap opens the
// exam, a long press its action popup; neither shows a highlight.
Rectangle {
    id: card

    required property int index
    required property string title
    required property string date
    required property string weight
    required property string value
    required property bool stroked
    required property bool passed
    property bool wide: true
    // The second list draws the mark's border and a regular weight text in the wide card too.
    property bool markBorderWhenWide: false

    signal opened(int index)
    signal actionsRequested(int index, point anchor)

    readonly property color markColor: passed ? VantorTheme.tertiary : VantorTheme.primary

    objectName: "examCard_" + index
    implicitHeight: 72
    radius: 12
    color: !stroked ? VantorTheme.alternate : (wide ? VantorTheme.secondaryBackground : "#983C5A77")
    border.width: wide ? 0 : 2
    border.color: VantorTheme.accent4

    Accessible.role: Accessible.Button
    Accessible.name: title + ", " + date + ", Gewicht " + weight + ", Note " + value
                     + (passed ? ", bestanden" : ", nicht bestanden")
    Accessible.onPressAction: card.opened(card.index)
    KeyActivation.onActivated: card.opened(card.index)

    FocusFrame {
        cornerRadius: 12
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.opened(card.index)
        onPressAndHold: card.actionsRequested(card.index, card.mapToItem(null, card.width / 2, card.height))
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            spacing: 2
            ShrinkToFit {
                Layout.fillWidth: true
                Layout.preferredHeight: titleText.implicitHeight
                Text {
                    id: titleText
                    textFormat: Text.PlainText
                    text: card.title
                    maximumLineCount: 1
                    font: VantorTheme.titleMedium.font
                    color: VantorTheme.primaryText
                }
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.date
                elide: Text.ElideRight
                font: VantorTheme.bodySmall.font
                color: VantorTheme.secondaryText
            }
        }

        Row {
            spacing: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf5cd"
                font.family: "Font Awesome 6 Free"
                font.weight: Font.Black
                font.pixelSize: 16
                color: VantorTheme.secondaryText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: card.weight
                font.pixelSize: 14
                font.weight: card.wide && !card.markBorderWhenWide ? Font.DemiBold : Font.Normal
                color: VantorTheme.primaryText
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.fillHeight: true
            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 32
                radius: 8
                color: card.passed ? VantorTheme.accent3 : VantorTheme.accent1
                border.width: !card.wide || card.markBorderWhenWide ? 2 : 0
                border.color: card.markColor
                Text {
                    anchors.centerIn: parent
                    text: card.passed ? "\ue5ca" : "\ue5cd"
                    font.family: "Material Icons"
                    font.pixelSize: 20
                    color: card.markColor
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: card.value
            elide: Text.ElideRight
            font: VantorTheme.headlineSmall.font
            color: VantorTheme.primaryText
        }
    }
}
