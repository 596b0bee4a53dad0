import QtQuick
import Tafelo.Kit

// Who is signed in: first and last name side by side, the e-mail below unless hidden.
Column {
    property string firstName
    property string lastName
    property string email
    property bool emailVisible: true

    spacing: 4

    Row {
        spacing: 5
        InfoText {
            text: parent.parent.firstName
            textFormat: Text.PlainText
            font: VantorTheme.headlineSmall.font
            color: VantorTheme.primaryText
        }
        InfoText {
            text: parent.parent.lastName
            textFormat: Text.PlainText
            font: VantorTheme.headlineSmall.font
            color: VantorTheme.primaryText
        }
    }
    InfoText {
        visible: parent.emailVisible
        text: parent.email
        textFormat: Text.PlainText
        font: VantorTheme.labelMedium.font
        color: VantorTheme.secondaryText
    }
}
