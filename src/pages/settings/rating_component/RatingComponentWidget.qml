import QtQuick
import Tafelo.Kit
import Tafelo.Pages

// The rating card: "Bewerten" opens the rating page and the card stays; "Hier bleiben" closes it.
Item {
    id: root

    property int entryId

    objectName: "RatingComponentWidget"
    width: Window.width * 0.9
    implicitHeight: card.height

    RatingComponentModel {
        id: model
    }

    TapHandler {
        onTapped: root.forceActiveFocus()
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight + 48
        color: VantorTheme.secondaryBackground
        radius: 16

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16

            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Jede Bewertung hilft!"
                font: VantorTheme.overrideStyle(VantorTheme.headlineSmall, {"fontFamily": "Roboto"}).font
                color: VantorTheme.primaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Ohne gute Bewertungen im App Store kann ich die App vielleicht nicht für immer anbieten."
                font: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"fontFamily": "Roboto"}).font
                color: VantorTheme.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            VTButtonWidget {
                objectName: "rateButton"
                width: parent.width
                text: "Bewerten"
                tapAction: () => model.rate()
                options: VTButtonOptions {
                    height: 50
                    color: VantorTheme.primary
                    borderRadius: 12
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"fontFamily": "Roboto", "color": "white"})
                }
            }

            // A plain text that takes taps: no hover, focus or splash colouring.
            Text {
                id: stay
                objectName: "stayText"
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Hier bleiben"
                font: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"fontFamily": "Roboto"}).font
                color: VantorTheme.secondaryText
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: model.stay(root.entryId)
                KeyActivation.onActivated: model.stay(root.entryId)

                FocusFrame {
                    cornerRadius: 4
                }

                // Takes the press for itself: the card's focus handler must not see a tap on a
                // dialog that this tap has closed.
                MouseArea {
                    anchors.fill: parent
                    onClicked: model.stay(root.entryId)
                }
            }
        }
    }
}
