import QtQuick
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell

// The chat tab: the card that opens the chat service in the browser, covered by a spinner for
// the first three seconds after every opening.
TafeloPage {
    id: root

    objectName: "ZelvoGptWidget"
    accessibleTitle: "Orvane"
    color: "#050505"

    ZelvoGptModel {
        id: pageModel
    }

    AfterFirstFrame {
        onRan: pageModel.startCountDown()
    }

    // The count-down; its text is never visible.
    VantorTimer {
        initialTime: pageModel.timerInitialMs
        controller: pageModel.timerController
        getDisplayTime: milliseconds => {
            const seconds = Math.floor(milliseconds / 1000);
            const pad = value => String(value).padStart(2, "0");
            return pad(Math.floor(seconds / 60)) + ":" + pad(seconds % 60);
        }
        color: "transparent"
        Accessible.ignored: true
        onEnded: pageModel.countDownEnded()
    }

    VantorWebView {
        objectName: "chatCard"
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height * 0.92
        opensContent: false
        onOpenPressed: pageModel.openChat()
    }

    Rectangle {
        objectName: "chatLoading"
        anchors.fill: parent
        visible: pageModel.isLoading
        color: "#050505"

        // Keeps taps from the card beneath while it is covered.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        MyCircularProgressIndicator {
            anchors.centerIn: parent
            width: 100
            height: 100
            size: 80
            color: VantorTheme.primary
        }
    }
}
