import Tafelo.Kit

// The empty absences list; text names what was not found ("Absenzen" when empty).
EmptyListCard {
    property string text

    iconGlyph: "\ue615"
    titleParts: ["Keine  ", text === "" ? "Absenzen" : text, " gefunden"]
    subtitle: "Toll, weiter so!"
}
