import QtQuick
import QtQuick.Controls
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

// The cards of a course's exams, or the empty-exams card.
Item {
    id: list

    required property ExamListModel listModel
    property bool wide: true
    property bool markBorderWhenWide: false
    property real bottomSpace: 0
    readonly property real contentHeight: cards.count > 0 ? cardColumn.implicitHeight : empty.implicitHeight

    implicitHeight: contentHeight

    EmptyExamsWidget {
        id: empty
        visible: cards.count === 0
        width: parent.width
    }

    Flickable {
        id: cards
        objectName: "examCards"
        readonly property int count: cardRepeater.count
        anchors.fill: parent
        visible: count > 0
        clip: true
        contentHeight: cardColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}

        Column {
            id: cardColumn
            width: cards.width
            topPadding: 12
            bottomPadding: list.bottomSpace
            spacing: 7

            Repeater {
                id: cardRepeater
                model: list.listModel.exams
                delegate: ExamCard {
                    width: parent ? Math.min(parent.width, 570) : 0
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                }
                onItemAdded: (index, item) => {
                    item.wide = Qt.binding(() => list.wide);
                    item.markBorderWhenWide = Qt.binding(() => list.markBorderWhenWide);
                    item.opened.connect(row => list.listModel.openExam(row));
                    item.actionsRequested.connect((row, anchor) => list.listModel.showActions(row, anchor));
                }
            }
        }
    }
}
