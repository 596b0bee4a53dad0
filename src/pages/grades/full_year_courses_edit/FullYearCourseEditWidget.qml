import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// One mismatching course pair: whether the combined course counts, and its weight (one of the two
// courses' weights while they differ, or an own one).
Item {
    id: row

    property FullYearCourseEditModel pair

    implicitHeight: card.height

    SoftShadow {
        anchors.fill: card
        cornerRadius: card.radius
        blurRadius: 4
        verticalOffset: 2
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight + 24
        color: VantorTheme.alternate
        radius: 8

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item {
                    Layout.fillWidth: true
                }
                InfoText {
                    Layout.maximumWidth: column.width * 0.55
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: row.pair ? row.pair.courseName : ""
                    font: VantorTheme.titleMedium.font
                    color: VantorTheme.primaryText
                }
                Item {
                    Layout.fillWidth: true
                }
                ColumnLayout {
                    spacing: 2
                    InfoText {
                        Layout.alignment: Qt.AlignHCenter
                        text: "Kurs zählt"
                        font: VantorTheme.bodySmall.font
                        color: VantorTheme.secondaryText
                    }
                    VantorSwitch {
                        objectName: "countsSwitch"
                        Layout.alignment: Qt.AlignHCenter
                        on: row.pair ? row.pair.courseCounts : false
                        offTrackColor: VantorTheme.primaryBackground
                        Accessible.name: "Kurs zählt"
                        onMoved: value => row.pair.moveSwitch(value)
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            InfoText {
                Layout.alignment: Qt.AlignHCenter
                text: "Gewicht:"
                font: VantorTheme.bodyMedium.font
                color: VantorTheme.primaryText
            }

            // Centred; the hidden weight buttons take no space.
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                VTButtonWidget {
                    objectName: "course1WeightButton"
                    visible: row.pair ? row.pair.showsWeightButtons : false
                    text: row.pair ? row.pair.course1Weight : ""
                    tapAction: () => row.pair.takeCourse1Weight()
                    options: VTButtonOptions {
                        height: 36
                        leftPadding: 12
                        rightPadding: 12
                        color: "transparent"
                        borderColor: VantorTheme.primary
                        borderWidth: 1
                        borderRadius: 8
                        textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": "white"})
                    }
                }
                VTButtonWidget {
                    objectName: "course2WeightButton"
                    visible: row.pair ? row.pair.showsWeightButtons : false
                    text: row.pair ? row.pair.course2Weight : ""
                    tapAction: () => row.pair.takeCourse2Weight()
                    options: VTButtonOptions {
                        height: 36
                        leftPadding: 12
                        rightPadding: 12
                        color: VantorTheme.primary
                        borderRadius: 8
                        textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": "white"})
                    }
                }
                ExamTextField {
                    objectName: "ownWeightField"
                    width: 150
                    height: 36
                    hint: "Eigenes Gewicht..."
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: row.pair ? row.pair.weightText : ""
                    onTextEdited: row.pair.editWeight(text)
                    onAccepted: row.pair.submitWeight()
                }
            }
        }
    }
}
