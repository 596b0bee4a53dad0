import QtQuick
import Tafelo.Components

// Lends an element to the tours under a key while `target` is set; a page binds `target` to the
// element only while its tour exists.
QtObject {
    id: mark

    required property string key
    property Item target
    property Item lent

    function sync() {
        if (mark.lent === mark.target)
            return;
        if (mark.lent)
            CoachMarkKeys.detach(mark.key, mark.lent);
        mark.lent = mark.target;
        if (mark.target)
            CoachMarkKeys.attach(mark.key, mark.target);
    }

    onTargetChanged: sync()
    Component.onCompleted: sync()
    Component.onDestruction: {
        if (mark.lent)
            CoachMarkKeys.detach(mark.key, mark.lent);
    }
}
