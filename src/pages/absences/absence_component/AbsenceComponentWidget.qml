import QtQuick
import QtQuick.Window
import Tafelo.Kit
import Tafelo.Pages

// The detail card as a dialog, centred on the tapped entry; it grows in from scale -3. The
// content spans the window so the card can sit anywhere; taps outside the card reach the barrier.
Item {
    id: dialog

    property int entryId
    property string absence
    property bool hideButton: false
    property real centreX: Window.width / 2
    property real centreY: Window.height / 2

    implicitWidth: Window.width
    implicitHeight: Window.height

    AnimateOnPageLoad {
        id: card
        width: Math.min(implicitWidth, dialog.width - 20)
        // Centred on the tapped entry, kept inside the window.
        x: Math.max(10, Math.min(dialog.width - width - 10, dialog.centreX - width / 2))
        y: Math.max(10, Math.min(dialog.height - height - 10, dialog.centreY - height / 2))

        info: AnimationInfo {
            ScaleEffect {
                duration: 300
                curve: Easing.InOutQuad
                begin: Qt.point(-3, -3)
                end: Qt.point(1, 1)
            }
        }

        AbsenceCard {
            absence: dialog.absence
            hideButton: dialog.hideButton
        }
    }
}
