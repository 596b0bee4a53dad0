import QtQuick
import Tafelo.Kit

// Who is signed in: first and last name side by side, the e-mail below unless hidden.
Column {
    id: header

    property string firstName
    property string lastName
    property string email
    property bool emailVisible: true

    spacing: 4

    Row {
        spacing: 5
        InfoText {
            text: header.firstName
            textFormat: Text.PlainText
            font: VantorTheme.headlineSmall.font
            color: VantorTheme.primaryText
        }
        InfoText {
            text: header.lastName
            textFormat: Text.PlainText
            font: VantorTheme.headlineSmall.font
            color: VantorTheme.primaryText
        }
    }
    InfoText {
        visible: header.emailVisible
        text: header.email
        textFormat: Text.PlainText
        font: VantorTheme.labelMedium.font
        color: VantorTheme.secondaryText
    }
}
