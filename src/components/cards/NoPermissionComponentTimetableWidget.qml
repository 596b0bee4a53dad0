import Tafelo.Components
import Tafelo.Kit

// Access denied to the timetable on the home page; "Mensa" leads to the weekly menu.
NoPermissionCard {
    id: card

    // Owned by the page's model.
    required property NoPermissionComponentTimetableModel model

    buttonText: "Mensa"
    buttonIconGlyph: "\ue56c"
    buttonColor: VantorTheme.accent1
    buttonAction: () => card.model.onOpenCafeteriaTap()
}
