import QtQuick
import Tafelo.Shell

Rectangle {
    property string name
    property PageArguments pageArguments

    objectName: name + "Page"
    color: "white"
    Component.onCompleted: testDriver.record(name + " opened")
    Component.onDestruction: testDriver.record(name + " closed")
}
