import Tafelo.Kit

// A day without a lunch menu.
EmptyListCard {
    iconGlyph: "\ue56c"
    titleParts: ["Nichts zu Essen heute!"]
    verticalMargin: 20
}
