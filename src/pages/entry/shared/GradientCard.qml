import QtQuick
import Tafelo.Kit

// The entry pages' header card: a diagonal gradient from the top start corner to the bottom end
// corner through primary, secondary and tertiary, with rounded corners. Painted once per size on
// a canvas: a Rectangle's gradient runs only along an axis.
Canvas {
    id: card

    property real radius: 16
    readonly property list<color> colors: [VantorTheme.primary, VantorTheme.secondary, VantorTheme.tertiary]

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onColorsChanged: requestPaint()

    onPaint: {
        const context = getContext("2d");
        context.reset();
        // As the card has always looked: lines of one colour run at 45°, and the stops are spread
        // over (w + h) / sqrt(2 (w² + h²)) of the way to the bottom end corner.
        const reach = Math.sqrt((width * width + height * height) / 2);
        const gradient = context.createLinearGradient(0, 0, reach, reach);
        card.colors.forEach((color, index) => gradient.addColorStop(index / (card.colors.length - 1), color));
        context.fillStyle = gradient;
        context.beginPath();
        context.roundedRect(0, 0, width, height, radius, radius);
        context.fill();
    }
}
