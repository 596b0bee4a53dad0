import QtQuick
import Tafelo.Kit

// The logo box of the entry pages pops in.
AnimationInfo {
    VisibilityEffect {
        duration: 1
    }
    FadeEffect {
        duration: 300
        curve: Easing.InOutQuad
    }
    ScaleEffect {
        duration: 300
        curve: Easing.OutBounce
        begin: Qt.point(0.6, 1)
        end: Qt.point(1, 1)
    }
}
