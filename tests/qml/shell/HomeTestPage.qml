import QtQuick

TestPage {
    name: "home"
}
