import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Tafelo.Kit
import Tafelo.Pages

// The excuse sheet: SMS or e-mail, the parent's number or address, a message, and the button that
// hands the composed message to the SMS or e-mail application. It stays open after sending.
Item {
    id: sheet

    property int entryId
    // The absence to excuse, as JSON text.
    property string absence

    implicitWidth: Window.width
    implicitHeight: Math.min(content.implicitHeight + 40, Window.height - 40)

    AbsenceExcuseModel {
        id: sheetModel
        absence: sheet.absence
    }

    Rectangle {
        anchors.fill: parent
        color: VantorTheme.secondaryBackground
        radius: 16

        // A tap outside the controls only takes the focus away.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: sheet.forceActiveFocus()
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: 20
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: content
                width: parent.width
                spacing: 12

                InfoText {
                    Layout.fillWidth: true
                    text: "Absenz Entschuldigung anfragen"
                    font: VantorTheme.overrideStyle(VantorTheme.headlineSmall, {"fontFamily": "Roboto"}).font
                    color: VantorTheme.primaryText
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    VantorRadioButton {
                        objectName: "excuseOption"
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 90
                        Layout.preferredHeight: 64
                        options: ["SMS", "Email"]
                        controller: sheetModel.optionController
                        radioButtonColor: VantorTheme.primary
                        inactiveRadioButtonColor: VantorTheme.secondaryText
                        textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": VantorTheme.primaryText})
                        selectedTextStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": VantorTheme.primaryText})
                    }

                    AbsenceCard {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 150
                        absence: sheet.absence
                        hideButton: true
                    }
                }

                InfoText {
                    text: sheetModel.isSms ? "Eltern Nummer:" : "Eltern Email:"
                    font: VantorTheme.labelMedium.font
                    color: VantorTheme.secondaryText
                }
                ExcuseTextField {
                    objectName: "phoneField"
                    Layout.fillWidth: true
                    visible: sheetModel.isSms
                    label: "Eltern Nummer"
                    placeholderText: "Nummer eines Elternteils..."
                    text: sheetModel.phone
                    onTextEdited: sheetModel.phone = text
                }
                ExcuseTextField {
                    objectName: "emailField"
                    Layout.fillWidth: true
                    visible: !sheetModel.isSms
                    label: "Eltern Email"
                    placeholderText: "Email eines Elternteils..."
                    text: sheetModel.email
                    onTextEdited: sheetModel.email = text
                }

                InfoText {
                    text: "Nachricht:"
                    font: VantorTheme.labelMedium.font
                    color: VantorTheme.secondaryText
                }
                MultiLineField {
                    id: message
                    objectName: "messageField"
                    Layout.fillWidth: true
                    // Three to five lines.
                    Layout.preferredHeight: Math.max(3, Math.min(5, lineCount)) * (font.pixelSize * 1.4) + topPadding + bottomPadding
                    placeholderText: "Grund für Absenz..."
                    placeholderTextColor: VantorTheme.secondaryText
                    font: VantorTheme.bodyMedium.font
                    color: VantorTheme.primaryText
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    leftPadding: 12
                    rightPadding: 12
                    text: sheetModel.message
                    onTextChanged: sheetModel.message = text
                    Accessible.name: "Nachricht"

                    background: Rectangle {
                        color: VantorTheme.primaryBackground
                        radius: 8
                        border.width: 1
                        border.color: message.activeFocus ? VantorTheme.primary : VantorTheme.alternate
                    }
                }

                VTButtonWidget {
                    objectName: "sendButton"
                    Layout.fillWidth: true
                    text: "Entschuldigung anfragen"
                    iconGlyph: "\ue163"
                    tapAction: () => sheetModel.send()
                    options: VTButtonOptions {
                        height: 50
                        color: VantorTheme.primary
                        borderRadius: 12
                        iconPadding: 4
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                    }
                }
            }
        }
    }
}
