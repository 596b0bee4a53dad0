import Tafelo.Kit

// The empty course list of the grades pages.
EmptyListCard {
    iconGlyph: "\ue80c"
    iconFamily: "Material Icons Round"
    titleParts: ["Keine  ", "Fächer", " gefunden"]
}
