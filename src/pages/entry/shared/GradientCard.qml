import QtQuick
import Qt5Compat.GraphicalEffects
import Tafelo.Kit

// The entry pages' header card: a diagonal gradient from the top start corner to the bottom end
// corner through primary, secondary and tertiary, with rounded corners.
Item {
    id: card

    property real radius: 16

    LinearGradient {
        anchors.fill: parent
        start: Qt.point(0, 0)
        end: Qt.point(card.width, card.height)
        source: Rectangle {
            width: card.width
            height: card.height
            radius: card.radius
        }
        gradient: Gradient {
            GradientStop {
                position: 0
                color: VantorTheme.primary
            }
            GradientStop {
                position: 0.5
                color: VantorTheme.secondary
            }
            GradientStop {
                position: 1
                color: VantorTheme.tertiary
            }
        }
    }
}
