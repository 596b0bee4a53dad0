import QtQuick

// Shows its one child at the child's own size, scaled down (never up) to fit the box it is
// given, so that a text or a row of texts shrinks instead of running into its neighbours.
Item {
    id: box

    default property alias content: holder.data
    property int horizontalAlignment: Qt.AlignLeft
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null
    readonly property real fit: {
        let factor = 1;
        if (width > 0 && implicitWidth > width)
            factor = width / implicitWidth;
        if (height > 0 && implicitHeight > height)
            factor = Math.min(factor, height / implicitHeight);
        return factor;
    }

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: holder
        width: box.implicitWidth
        height: box.implicitHeight
        transformOrigin: Item.TopLeft
        scale: box.fit
        x: box.horizontalAlignment === Qt.AlignRight ? box.width - width * box.fit
           : box.horizontalAlignment === Qt.AlignHCenter ? (box.width - width * box.fit) / 2 : 0
        y: (box.height - height * box.fit) / 2
    }
}
