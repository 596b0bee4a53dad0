import Tafelo.Kit

// The empty exam list of a course.
EmptyListCard {
    iconGlyph: "\ue80c"
    iconFamily: "Material Icons Round"
    titleParts: ["Keine  ", "Prüfungen", " gefunden"]
}
