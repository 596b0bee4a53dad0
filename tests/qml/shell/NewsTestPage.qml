import QtQuick

TestPage {
    name: "news"
}
