import QtQuick

Rectangle {
    property string name
    property QtObject pageArguments

    objectName: name + "Page"
    color: "white"
    Component.onCompleted: testDriver.record(name + " opened")
    Component.onDestruction: testDriver.record(name + " closed")
}
