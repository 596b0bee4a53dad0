pragma ComponentBehavior: Bound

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
    readonly property real contentHeight: cards.count > 0 ? cards.topMargin + cards.contentHeight + cards.bottomMargin
                                                          : empty.implicitHeight

    implicitHeight: contentHeight

    EmptyExamsWidget {
        id: empty
        visible: cards.count === 0
        width: parent.width
    }

    VantorListView {
        id: cards
        objectName: "examCards"
        anchors.fill: parent
        visible: count > 0
        topMargin: 12
        bottomMargin: list.bottomSpace
        spacing: 7
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}
        model: list.listModel.exams
        delegate: ExamCard {
            width: Math.min(ListView.view.width, 570)
            x: (ListView.view.width - width) / 2
            wide: list.wide
            markBorderWhenWide: list.markBorderWhenWide
            onOpened: row => list.listModel.openExam(row)
            onActionsRequested: (row, anchor) => list.listModel.showActions(row, anchor)
        }
    }
}
