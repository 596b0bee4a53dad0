import QtQuick

// A soft black shadow under a rounded rectangle of this item's size, drawn from a pre-rendered
// nine-patch (tools/shadows/make_shadows.sh) rather than a blur effect: a blur pulls a whole
// OpenGL stack into the process, even under the software renderer. The nearest drawn blur and
// the nearest drawn corner not smaller than cornerRadius are taken.
Item {
    id: shadow

    // The blur radius of the shadow, in logical pixels.
    property real blurRadius: 4
    property real cornerRadius: 0
    property real verticalOffset: 0
    // The shadow's opacity where it is darkest.
    property real strength: 0.38

    readonly property var drawnBlurs: [2, 4, 6, 8, 10, 12, 16]
    readonly property var drawnCorners: [0, 4, 8, 12, 16, 24]
    readonly property int blur: drawnBlurs.reduce((best, b) => Math.abs(b - blurRadius) < Math.abs(best - blurRadius) ? b : best)
    readonly property int corner: drawnCorners.find(r => r >= cornerRadius) ?? drawnCorners[drawnCorners.length - 1]
    // The drawn shadow's margin around its shape, and the nine-patch border that holds a corner.
    readonly property int margin: Math.ceil(0.9 * (blur + 1))
    readonly property int border: corner + 2 * margin

    BorderImage {
        x: -shadow.margin
        y: -shadow.margin + Math.round(shadow.verticalOffset)
        width: shadow.width + 2 * shadow.margin
        height: shadow.height + 2 * shadow.margin
        opacity: shadow.strength
        source: "shadows/shadow_b%1_r%2.png".arg(shadow.blur).arg(shadow.corner)
        border.left: shadow.border
        border.right: shadow.border
        border.top: shadow.border
        border.bottom: shadow.border
        horizontalTileMode: BorderImage.Stretch
        verticalTileMode: BorderImage.Stretch
    }
}
