import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The grade calculator: the grade the next exam needs for a desired average.
Item {
    id: root

    property int entryId
    property real average
    property real averageCounter
    property real weightAverage

    objectName: "GradeCalculatorWidget"
    width: Math.max(350, Math.min(450, Window.width - 50))
    implicitHeight: card.height + 25

    GradeCalculatorModel {
        id: sheetModel
        average: root.average
        averageCounter: root.averageCounter
        weightAverage: root.weightAverage
    }

    Component.onCompleted: desiredField.forceActiveFocus()

    component Label: InfoText {
        font: VantorTheme.bodyMedium.font
        color: VantorTheme.secondaryText
    }

    Rectangle {
        id: card
        width: parent.width
        height: Math.max(350, Math.min(400, column.implicitHeight + 32))
        color: VantorTheme.primaryBackground
        radius: 16

        // A tap outside the controls only takes the focus away.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: root.forceActiveFocus()
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            InfoText {
                Layout.alignment: Qt.AlignHCenter
                text: "Noten Rechner"
                font: VantorTheme.titleLarge.font
                color: "white"
                Accessible.role: Accessible.Heading
            }
            InfoText {
                objectName: "calculatorHint"
                Layout.fillWidth: true
                opacity: sheetModel.hintVisible ? 1 : 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                fontSizeMode: Text.Fit
                minimumPixelSize: 9
                text: "Bitte gib deinen Wunschschnitt und das Gewicht der nächsten Note ein."
                font: VantorTheme.bodySmall.font
                color: sheetModel.hintColor
            }
            // The presets in a centred row that wraps.
            Item {
                Layout.fillWidth: true
                implicitHeight: presets.height

                Flow {
                    id: presets
                    // How wide the laid-out rows are.
                    readonly property real usedWidth: {
                        let used = 0;
                        for (let i = 0; i < presetButtons.count; ++i) {
                            const button = presetButtons.itemAt(i);
                            if (button)
                                used = Math.max(used, button.x + button.width);
                        }
                        return used;
                    }
                    objectName: "presets"
                    width: parent.width
                    x: (parent.width - usedWidth) / 2
                    spacing: 5
                    Repeater {
                        id: presetButtons
                        model: sheetModel.presets
                        delegate: VTButtonWidget {
                            id: preset
                            required property var modelData
                            required property int index
                            objectName: "preset_" + modelData.text
                            text: modelData.text
                            options: VTButtonOptions {
                                height: 35
                                leftPadding: 10
                                rightPadding: 10
                                color: preset.modelData.fill
                                borderColor: preset.modelData.color
                                borderWidth: 1
                                borderRadius: 8
                                textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": preset.modelData.color})
                            }
                        }
                        onItemAdded: (index, item) => item.tapAction = () => sheetModel.presetTapped(index)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: "Wunschschnitt"
                }
                Item {
                    Layout.fillWidth: true
                }
                ExamTextField {
                    id: desiredField
                    objectName: "desiredField"
                    Layout.preferredWidth: 176
                    Layout.preferredHeight: 40
                    hint: "Bsp. 4.5"
                    Accessible.name: "Wunschschnitt"
                    background: Rectangle {
                        color: VantorTheme.secondaryBackground
                        radius: 4
                    }
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: sheetModel.desiredAverage
                    onTextEdited: sheetModel.desiredAverage = text
                    onAccepted: sheetModel.desiredSubmitted()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: "Gewicht"
                }
                Item {
                    Layout.fillWidth: true
                }
                ExamTextField {
                    objectName: "weightField"
                    Layout.preferredWidth: 200
                    hint: "Bsp. 1.0"
                    Accessible.name: "Gewicht"
                    background: Rectangle {
                        color: VantorTheme.secondaryBackground
                        radius: 4
                    }
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: sheetModel.nextWeight
                    onTextEdited: sheetModel.nextWeight = text
                    onAccepted: sheetModel.weightSubmitted()
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                InfoText {
                    text: "Benötigte Note:"
                    font: VantorTheme.titleMedium.font
                    color: "white"
                }
                Rectangle {
                    implicitWidth: result.implicitWidth + 24
                    implicitHeight: result.implicitHeight + 12
                    color: VantorTheme.secondaryBackground
                    radius: 8
                    InfoText {
                        id: result
                        objectName: "calculatorResult"
                        anchors.centerIn: parent
                        text: sheetModel.resultText
                        font: VantorTheme.titleMedium.font
                        color: "white"
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 20
                VTButtonWidget {
                    objectName: "closeButton"
                    text: "Schliessen"
                    tapAction: () => sheetModel.close(root.entryId)
                    options: VTButtonOptions {
                        width: 150
                        height: 50
                        color: VantorTheme.primary
                        borderRadius: 8
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                    }
                }
                VTButtonWidget {
                    objectName: "calculateButton"
                    text: "Rechnen"
                    tapAction: () => sheetModel.calculateTapped()
                    options: VTButtonOptions {
                        width: 150
                        height: 50
                        color: VantorTheme.primary
                        borderRadius: 8
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                    }
                }
            }
        }
    }
}
