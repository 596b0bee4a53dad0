import Tafelo.Kit

// A day without lessons.
EmptyListCard {
    iconGlyph: "\ue8b5"
    titleParts: ["Keine Lektionen Heute!"]
    verticalMargin: 20
}
