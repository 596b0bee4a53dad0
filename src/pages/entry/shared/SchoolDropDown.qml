import QtQuick
import Tafelo.Kit
import Tafelo.Pages

// The entry pages' school choice: a ring until the school list is there, then the dropdown.
Item {
    id: root

    required property SchoolChoice school

    implicitHeight: 60

    MyCircularProgressIndicator {
        anchors.centerIn: parent
        visible: !root.school.loaded
        size: 50
        color: VantorTheme.primary
    }

    VantorDropDown {
        objectName: "schoolDropDown"
        anchors.fill: parent
        visible: root.school.loaded
        controller: root.school.controller
        options: root.school.options
        hintText: root.school.hintText
        iconGlyph: "\ue313"
        textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": VantorTheme.secondaryText})
        fillColor: VantorTheme.secondaryBackground
        elevation: 2
        borderWidth: 2
        borderColor: VantorTheme.alternate
        borderRadius: 12
        marginStart: 12
        marginEnd: 12
    }
}
