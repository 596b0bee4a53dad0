import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The waiting screen of the first full load.
TafeloPage {
    id: root
    accessibleTitle: "Daten werden geladen"

    objectName: "FullfetchPageWidget"

    FullfetchPageModel {
        id: model
        pageArguments: root.pageArguments
    }

    // The load starts once the first frame is out.
    AfterFirstFrame {
        onRan: model.startLoad()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 10

        AnimateOnPageLoad {
            anchors.horizontalCenter: parent.horizontalCenter
            info: AnimationInfo {
                loop: true
                reverse: true
                ScaleEffect {
                    delay: 380
                    duration: 2000
                    curve: Easing.InOutQuad
                    begin: Qt.point(0.5, 0.5)
                    end: Qt.point(1, 1)
                }
            }

            EntryLogoBox {
                size: 120
            }
        }

        InfoText {
            width: parent.width
            height: 2 * 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "Wir bereiten die App vor!"
            font.family: "Roboto"
            font.weight: VantorTheme.titleLarge.font.weight
            font.pixelSize: 32
            color: "white"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }

        InfoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Warte bitte einen kurzen Moment hier."
            font.family: "Roboto"
            font.pixelSize: 14
            color: VantorTheme.secondaryText
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
}
