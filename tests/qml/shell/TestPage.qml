import QtQuick
import Tafelo.Shell

Rectangle {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    property string name
    property PageArguments pageArguments

    objectName: name + "Page"
    color: "white"
    Component.onCompleted: root.testDriver.record(name + " opened")
    Component.onDestruction: root.testDriver.record(name + " closed")
}
