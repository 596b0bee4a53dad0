import QtQuick
import Tafelo.Kit

// The header of the parent sign-in and the cafeteria entry: the gradient card with the logo,
// the page's title and its subtitle.
GradientCard {
    id: header

    property string title
    property string subtitle
    property int subtitleSize: 14

    implicitHeight: 210

    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 36
        anchors.bottomMargin: 5
    }

    Column {
        anchors.centerIn: inner
        width: inner.width

        AnimateOnPageLoad {
            anchors.horizontalCenter: parent.horizontalCenter
            info: LogoPopInAnimation {}

            EntryLogoBox {}
        }

        InfoText {
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            horizontalAlignment: Text.AlignHCenter
            text: header.title
            font: VantorTheme.headlineMedium.font
            color: "white"
            elide: Text.ElideRight
        }

        InfoText {
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: header.subtitle
            font.family: VantorTheme.bodyMedium.font.family
            font.pixelSize: header.subtitleSize
            color: "white"
        }
    }
}
