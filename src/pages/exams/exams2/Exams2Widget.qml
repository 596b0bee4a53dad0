import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The exams of one course, opened from its course row, with its figures, the calculator and, for students, the ways to add, change and delete exams.
TafeloPage {
    id: root

    accessibleTitle: pageModel.courseName
    color: VantorTheme.secondaryBackground

    Exams2Model {
        id: pageModel
        pageArguments: root.pageArguments
    }

    ExamListHeader {
        id: header
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
        }
        listModel: pageModel
    }

    ExamListBody {
        anchors {
            left: parent.left
            right: parent.right
            top: header.bottom
            bottom: parent.bottom
        }
        listModel: pageModel
        secondVariant: false
    }
}
