import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 1280
    height: 800

    NavigationHost {
        anchors.fill: parent
    }

    function findByName(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function shown(name) {
        const item = findByName(root, name);
        if (!item)
            return false;
        for (let it = item; it; it = it.parent)
            if (!it.visible)
                return false;
        return true;
    }

    TestCase {
        name: "GradesPage"
        when: windowShown

        function cleanup() {
            root.testDriver.parental = false;
        }

        function test_semesterModeShowsBackAndNoRefresh() {
            root.testDriver.openSemester();
            tryVerify(() => root.shown("semesterBackButton"), 5000);
            tryVerify(() => root.shown("eyeButton"));
            verify(!root.shown("refreshControls"));
            verify(!root.shown("semesterListButton"));
            verify(!root.shown("semesterSettingsButton"));
            verify(!root.shown("courseCount"));
            compare(root.findByName(root, "periodName").text, "FS 2026");
        }

        function test_studentSeesTheSemesterControls() {
            root.testDriver.openGrades();
            tryVerify(() => root.shown("semesterListButton"), 5000);
            verify(root.shown("semesterSettingsButton"));
            verify(root.shown("refreshControls"));
            verify(!root.shown("semesterBackButton"));
        }

        function test_parentalModeHidesTheSemesterControls() {
            root.testDriver.parental = true;
            root.testDriver.openGrades();
            tryVerify(() => root.shown("eyeButton"), 5000);
            verify(!root.shown("semesterListButton"));
            verify(!root.shown("semesterSettingsButton"));
            verify(root.shown("sortButton"));
        }

        function test_compactLayoutBelowBothThresholds() {
            root.testDriver.openGrades();
            tryVerify(() => root.shown("wideGrades"), 5000);
            root.width = 999;
            root.height = 499;
            tryVerify(() => root.shown("compactGrades"));
            verify(!root.shown("semesterSettingsButton"));
            root.height = 500;
            tryVerify(() => root.shown("wideGrades"));
            root.width = 1280;
            root.height = 800;
        }
    }
}
