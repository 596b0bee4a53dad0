import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// A month calendar for picking one day. It reports the chosen day as the range from 00:00 to
// 23:59:00 of that day: once by itself after its first frame, then once per newly chosen day.
Item {
    id: root

    property color color: VantorTheme.primary
    property date initialDate: new Date()
    property color iconColor: VantorTheme.secondaryText
    property font dateFont
    property color dateColor: "white"
    property font dayOfWeekFont
    property color dayOfWeekColor: "#616161"
    property font inactiveDateFont
    property color inactiveDateColor: "#9E9E9E"
    property font selectedDateFont: Qt.font({pixelSize: 16})
    property color selectedDateColor: "#FAFAFA"
    property font titleFont: Qt.font({pixelSize: 17})
    property color titleColor: "white"
    property real rowHeight: 40
    readonly property alias calendarModel: days

    signal change(date start, date end)

    implicitWidth: 350
    implicitHeight: content.implicitHeight

    VantorCalendarModel {
        id: days
        initialDate: root.initialDate
        color: root.color
        dateFont: root.dateFont
        dateColor: root.dateColor
        inactiveDateFont: root.inactiveDateFont
        inactiveDateColor: root.inactiveDateColor
        selectedDateFont: root.selectedDateFont
        selectedDateColor: root.selectedDateColor
        onChange: (start, end) => root.change(start, end)
    }

    AfterFirstFrame {
        onRan: days.reportInitialDay()
    }

    ColumnLayout {
        id: content
        anchors.centerIn: parent
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 0

            Item {
                Layout.preferredWidth: 16
            }
            // A narrow sheet shrinks the title rather than cutting off the month or the year.
            ShrinkToFit {
                Layout.fillWidth: true
                Layout.fillHeight: true
                InfoText {
                    objectName: "calendarTitle"
                    text: days.title
                    color: root.titleColor
                    font: root.titleFont
                }
            }
            CalendarHeaderButton {
                objectName: "calendarToday"
                text: "Heute"
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                glyph: "\ue935"
                iconColor: root.iconColor
                onClicked: days.showToday()
            }
            CalendarHeaderButton {
                objectName: "calendarPrevious"
                text: "Vorheriger Monat"
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                glyph: "\ue5cb"
                iconColor: root.iconColor
                onClicked: days.showPreviousMonth()
            }
            CalendarHeaderButton {
                objectName: "calendarNext"
                text: "Nächster Monat"
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                glyph: "\ue5cc"
                iconColor: root.iconColor
                onClicked: days.showNextMonth()
            }
        }

        Row {
            Layout.fillWidth: true
            Repeater {
                model: days.weekdayNames
                delegate: Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.ColumnHeader
                    Accessible.name: text
                }
                onItemAdded: (index, item) => {
                    const name = item as Text;
                    name.width = Qt.binding(() => root.width / 7);
                    name.color = Qt.binding(() => root.dayOfWeekColor);
                    name.font = Qt.binding(() => root.dayOfWeekFont);
                }
            }
        }

        Grid {
            id: grid
            objectName: "calendarGrid"
            Layout.fillWidth: true
            columns: 7

            Repeater {
                model: days
                delegate: CalendarDayCell {}
                onItemAdded: (index, item) => {
                    const cell = item as CalendarDayCell;
                    cell.width = Qt.binding(() => root.width / 7);
                    cell.height = Qt.binding(() => root.rowHeight);
                    cell.tapped.connect(() => days.tapCell(index));
                }
            }

            DragHandler {
                id: swipe
                property real distance: 0
                target: null
                yAxis.enabled: false
                onTranslationChanged: distance = translation.x
                onActiveChanged: {
                    if (active || Math.abs(distance) < 40)
                        return;
                    if (distance > 0)
                        days.showPreviousMonth();
                    else
                        days.showNextMonth();
                }
            }
        }
    }
}
