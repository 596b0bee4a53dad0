import Tafelo.Components
import Tafelo.Kit

// Access denied on the absences and grades pages; "Zurück" leads to the home page.
NoPermissionCard {
    id: card

    // Owned by the page's model.
    required property NoPermissionComponentModel model

    buttonText: "Zurück"
    buttonIconGlyph: "\ue5c4"
    buttonColor: VantorTheme.primary
    buttonAction: () => card.model.onBackToHomeTap()
}
