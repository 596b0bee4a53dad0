import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One line of the parent account: a label and its value, which wraps when it is long.
RowLayout {
    id: row

    property string label
    property string value
    property vantorTextStyle style: VantorTheme.bodyLarge

    spacing: 8

    InfoText {
        Layout.alignment: Qt.AlignTop
        textFormat: Text.PlainText
        text: row.label
        font: row.style.font
        color: VantorTheme.secondaryText
    }
    InfoText {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        textFormat: Text.PlainText
        text: row.value
        font: row.style.font
        color: VantorTheme.primaryText
        wrapMode: Text.WrapAnywhere
    }
}
