import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The feedback sheet: a kind, a description and "Senden".
Item {
    id: sheet

    property int entryId
    // Whether a tap outside the controls takes the keyboard focus away.
    property bool tapClearsFocus: true
    readonly property Item host: parent && parent.parent ? parent.parent : null

    objectName: "FeatureRequestWidget"
    width: host ? host.width : 400
    implicitHeight: column.implicitHeight + 48 + sheetModel.keyboardHeight

    FeatureRequestModel {
        id: sheetModel
    }

    // Rounded at the top only: the lower corners are covered.
    Rectangle {
        anchors.fill: parent
        color: VantorTheme.secondaryBackground
        radius: 16

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 16
            color: parent.color
        }

        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: {
                if (sheet.tapClearsFocus)
                    sheet.forceActiveFocus();
            }
        }
    }

    ColumnLayout {
        id: column
        y: 24
        width: Math.min(parent.width - 48, 600)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            ShrinkToFit {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                minimumPixelSize: 12
                maximumLineCount: 2
                InfoText {
                    objectName: "sheetTitle"
                    elide: Text.ElideRight
                    text: "Feature Request/Bug Report"
                    font: VantorTheme.headlineSmall.font
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }
            }
            VantorIconButton {
                objectName: "closeButton"
                text: "Schliessen"
                iconGlyph: "\ue5cd"
                iconFamily: "Material Icons Round"
                iconColor: VantorTheme.primaryText
                tapAction: () => sheetModel.close(sheet.entryId)
            }
        }

        InfoText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: "Wir versuchen uns immer zu verbessern. Falls du einen Bug gefunden hast oder eine Idee hast was wir in die App einbauen könnten lasse uns das gerne Wissen."
            font: VantorTheme.bodyMedium.font
            color: VantorTheme.secondaryText
        }

        VantorDropDown {
            objectName: "kindDropDown"
            Layout.fillWidth: true
            controller: sheetModel.requestKindController
            options: sheetModel.requestKinds
            hintText: "Wähle..."
            fillColor: VantorTheme.primaryBackground
            borderWidth: 2
            borderColor: VantorTheme.alternate
            borderRadius: 8
            marginStart: 16
            marginEnd: 16
            Accessible.name: "Art der Meldung"
        }

        MultiLineField {
            id: description
            objectName: "descriptionField"
            Layout.fillWidth: true
            Layout.preferredHeight: 3 * fontMetrics.lineSpacing + topPadding + bottomPadding
            placeholderText: "Beschreibe dein neues Feature/den Bug"
            placeholderTextColor: VantorTheme.secondaryText
            onTextChanged: sheetModel.description = text
            wrapMode: TextEdit.Wrap
            font: VantorTheme.bodyMedium.font
            color: VantorTheme.primaryText
            leftPadding: 16
            rightPadding: 16
            topPadding: 12
            bottomPadding: 12
            Accessible.name: "Beschreibung"
            background: Rectangle {
                color: VantorTheme.primaryBackground
                radius: 8
                border.width: 2
                border.color: description.activeFocus ? VantorTheme.primary : VantorTheme.alternate
            }
            FontMetrics {
                id: fontMetrics
                font: description.font
            }
        }

        VTButtonWidget {
            objectName: "sendButton"
            Layout.fillWidth: true
            text: "Senden"
            tapAction: () => sheetModel.send(sheet.entryId)
            options: VTButtonOptions {
                height: 50
                color: VantorTheme.primary
                borderRadius: 8
                textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
            }
        }
    }
}
