import QtQuick

Rectangle {
    property int entryId

    objectName: "testDialog"
    width: 200
    height: 100
}
