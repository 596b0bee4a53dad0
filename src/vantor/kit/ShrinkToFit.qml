import QtQuick

// Shows its one child at the child's own size, scaled down (never up) to fit the box it is
// given, so that a text or a row of texts shrinks instead of running into its neighbours. With
// minimumPixelSize a text child shrinks no further than that size: past it the text gets the
// box's width at that size and cuts itself (its elide). With maximumLineCount above 1 a text
// child wraps at the box's width instead and takes the largest font size, down to that floor, at
// which it fits on that many lines; past the floor it cuts itself on the last line.
Item {
    id: box

    default property alias content: holder.data
    property int horizontalAlignment: Qt.AlignLeft
    // 0: no floor. Otherwise the child is a text whose font size is scaled no lower than this.
    property real minimumPixelSize: 0
    property int maximumLineCount: 1
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null
    readonly property Text textChild: child as Text
    readonly property bool wraps: maximumLineCount > 1 && textChild !== null
    readonly property real floor: minimumPixelSize > 0 && textChild && textChild.font.pixelSize > minimumPixelSize
                                  ? minimumPixelSize / textChild.font.pixelSize : 0
    readonly property real wanted: {
        let factor = 1;
        if (width > 0 && implicitWidth > width)
            factor = width / implicitWidth;
        if (height > 0 && implicitHeight > height)
            factor = Math.min(factor, height / implicitHeight);
        return factor;
    }
    readonly property real fit: wraps ? 1 : Math.max(wanted, floor)
    // The text is cut: at the floor it is still wider than the box.
    readonly property bool cut: !wraps && floor > 0 && width > 0 && implicitWidth * floor > width

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: holder
        width: box.wraps ? box.width : box.cut ? box.width / box.fit : box.implicitWidth
        height: box.implicitHeight
        transformOrigin: Item.TopLeft
        scale: box.fit
        x: box.horizontalAlignment === Qt.AlignRight ? box.width - width * box.fit
           : box.horizontalAlignment === Qt.AlignHCenter ? (box.width - width * box.fit) / 2 : 0
        y: (box.height - height * box.fit) / 2
    }

    Binding {
        target: box.child
        property: "width"
        value: holder.width
        when: box.cut || box.wraps
    }

    // The wrapping text fits itself: the font size comes down until the lines fit.
    Binding {
        target: box.textChild
        property: "fontSizeMode"
        value: Text.Fit
        when: box.wraps
    }
    Binding {
        target: box.textChild
        property: "minimumPixelSize"
        value: box.minimumPixelSize
        when: box.wraps
    }
    Binding {
        target: box.textChild
        property: "maximumLineCount"
        value: box.maximumLineCount
        when: box.wraps
    }
    Binding {
        target: box.textChild
        property: "wrapMode"
        value: Text.WordWrap
        when: box.wraps
    }
}
