import Tafelo.Kit

// A week without lunch menus.
EmptyListCard {
    iconGlyph: "\ue56c"
    titleParts: ["Nichts zu Essen diese Woche!"]
    verticalMargin: 20
}
