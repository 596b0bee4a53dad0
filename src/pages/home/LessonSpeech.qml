import QtQuick

// What a lesson card says to assistive programs: its texts in reading order.
QtObject {
    required property var look

    readonly property string text: [look.title, look.start !== undefined ? look.start + " - " + look.end : "",
        look.hasRoom ? look.room : "", look.teacher, look.hasMessage ? look.message : "", look.badge]
        .filter(part => part !== undefined && part !== "").join(", ")
}
