import QtQuick

TestPage {
    name: "grades"
}
