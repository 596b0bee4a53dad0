import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// Shows the logo while the stored state decides between the home route and the sign-in.
TafeloPage {
    id: root
    accessibleTitle: "Laden"

    objectName: "LoadingPageWidget"

    LoadingPageModel {
        id: model
    }

    // The decision runs once the first frame is out.
    AfterFirstFrame {
        onRan: model.decide()
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        color: "#2C2C34"
        radius: 8

        Image {
            anchors.centerIn: parent
            width: 200
            height: 200
            sourceSize.width: 200
            sourceSize.height: 200
            source: "qrc:/assets/images/TafeloLowQuality.png"
        }
    }
}
