import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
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
            driver.parental = false;
        }

        function test_semesterModeShowsBackAndNoRefresh() {
            driver.openSemester();
            tryVerify(() => shown("semesterBackButton"), 5000);
            tryVerify(() => shown("eyeButton"));
            verify(!shown("refreshControls"));
            verify(!shown("semesterListButton"));
            verify(!shown("semesterSettingsButton"));
            verify(!shown("courseCount"));
            compare(findByName(root, "periodName").text, "FS 2026");
        }

        function test_studentSeesTheSemesterControls() {
            driver.openGrades();
            tryVerify(() => shown("semesterListButton"), 5000);
            verify(shown("semesterSettingsButton"));
            verify(shown("refreshControls"));
            verify(!shown("semesterBackButton"));
        }

        function test_parentalModeHidesTheSemesterControls() {
            driver.parental = true;
            driver.openGrades();
            tryVerify(() => shown("eyeButton"), 5000);
            verify(!shown("semesterListButton"));
            verify(!shown("semesterSettingsButton"));
            verify(shown("sortButton"));
        }

        function test_compactLayoutBelowBothThresholds() {
            driver.openGrades();
            tryVerify(() => shown("wideGrades"), 5000);
            root.width = 999;
            root.height = 499;
            tryVerify(() => shown("compactGrades"));
            verify(!shown("semesterSettingsButton"));
            root.height = 500;
            tryVerify(() => shown("wideGrades"));
            root.width = 1280;
            root.height = 800;
        }
    }
}
