import QtQuick

// A text that carries information: unlike a plain Text, assistive programs read it. It shows its
// text as the characters it holds, never as markup: much of it comes from outside.
Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
