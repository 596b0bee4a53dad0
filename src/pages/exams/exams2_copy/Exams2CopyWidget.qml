import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The second exam list of one course, reached by its route only.
TafeloPage {
    id: root

    accessibleTitle: pageModel.courseName
    color: VantorTheme.secondaryBackground

    Exams2CopyModel {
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
        secondVariant: true
    }
}
