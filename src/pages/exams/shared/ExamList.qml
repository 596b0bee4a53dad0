import QtQuick
import QtQuick.Controls
import Tafelo.Kit
import Tafelo.Pages

// The cards of a course's exams, or the empty-exams card.
Item {
    id: list

    required property ExamListModel listModel
    property bool wide: true
    property bool markBorderWhenWide: false
    property real bottomSpace: 0
    readonly property real contentHeight: cards.count > 0 ? cards.contentHeight : empty.implicitHeight

    implicitHeight: contentHeight

    EmptyExamsWidget {
        id: empty
        visible: cards.count === 0
        width: parent.width
    }

    ListView {
        id: cards
        objectName: "examCards"
        anchors.fill: parent
        visible: count > 0
        clip: true
        spacing: 7
        header: Item {
            height: 12
        }
        footer: Item {
            height: list.bottomSpace
        }
        model: list.listModel.exams
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}
        delegate: ExamCard {
            width: Math.min(cards.width, 570)
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            wide: list.wide
            markBorderWhenWide: list.markBorderWhenWide
            onOpened: index => list.listModel.openExam(index)
            onActionsRequested: (index, anchor) => list.listModel.showActions(index, anchor)
        }
    }
}
