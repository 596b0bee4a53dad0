import QtQuick

// A text that carries information: unlike a plain Text, assistive programs read it.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
