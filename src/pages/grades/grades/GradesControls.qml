import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The grades tab's controls, evenly spaced: semester list, hiding courses without an average,
// busy ring and refresh, sort and (wide layout) the semester settings.
RowLayout {
    id: controls

    required property GradesModel model
    required property bool compact

    GradeIconControl {
        objectName: "semesterListButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        visible: controls.model.showSemesterList
        text: "Semesterliste"
        glyph: "\ue94b"
        size: 30
        onClicked: controls.model.openSemesters(controls.compact)
    }
    GradeIconControl {
        objectName: "eyeButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        text: controls.model.hidesCoursesWithoutAverage ? "Fächer ohne Durchschnitt zeigen"
                                                          : "Fächer ohne Durchschnitt verbergen"
        glyph: controls.model.eyeIcon
        family: "Font Awesome 6 Free"
        weight: Font.Black
        onClicked: controls.model.toggleHiding(controls.compact)
    }
    Item {
        objectName: "refreshControls"
        Layout.fillWidth: true
        visible: !controls.model.isSemester
        implicitWidth: refreshRow.implicitWidth
        implicitHeight: refreshRow.implicitHeight

        Row {
            id: refreshRow
            anchors.centerIn: parent
            spacing: 4

            Loader {
                objectName: "gradesBusyRing"
                active: controls.model.isRefreshing
                visible: active
                sourceComponent: MyCircularProgressIndicator {
                    width: 45
                    height: 45
                    size: 28
                }
            }
            VantorIconButton {
                objectName: "refreshButton"
                visible: controls.compact ? !controls.model.isLoading : !controls.model.isRefreshing
                text: "Aktualisieren"
                iconGlyph: "\ue042"
                iconSize: 32
                iconColor: VantorTheme.primary
                buttonSize: 45
                showLoadingIndicator: true
                tapAction: () => controls.model.refresh()
            }
        }
    }
    GradeIconControl {
        objectName: "sortButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        text: "Sortieren"
        glyph: controls.model.sortIcon
        family: "Font Awesome 6 Free"
        weight: Font.Black
        onClicked: controls.model.sort(controls.compact)
    }
    GradeIconControl {
        objectName: "semesterSettingsButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        visible: !controls.compact && controls.model.showSemesterSettings
        text: "Semester bearbeiten"
        glyph: "\ue8b8"
        family: "Material Icons Round"
        onClicked: controls.model.openSemesterSettings()
    }
}
