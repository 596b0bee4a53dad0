import Tafelo.Kit

// The empty news list.
EmptyListCard {
    iconGlyph: "\ueb81"
    iconFamily: "Material Icons Outlined"
    titleParts: ["Keine  ", "Neuigkeiten", " gefunden"]
    boxColor: VantorTheme.primaryBackground
}
