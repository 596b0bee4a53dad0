import QtQuick
import Tafelo.Kit

// A text of the entry pages fades in while it slides up; delay is where it starts.
AnimationInfo {
    id: info

    property int delay: 150
    property int distance: 30

    VisibilityEffect {
        duration: info.delay
    }
    FadeEffect {
        delay: info.delay
        duration: 400
        curve: Easing.InOutQuad
    }
    MoveEffect {
        delay: info.delay
        duration: 400
        curve: Easing.InOutQuad
        begin: Qt.point(0, info.distance)
        end: Qt.point(0, 0)
    }
}
