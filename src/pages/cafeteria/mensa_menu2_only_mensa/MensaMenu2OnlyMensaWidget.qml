import QtQuick
import Tafelo.Pages

// The weekly cafeteria menu of a school chosen without sign-in, shown alone.
WeeklyMenuView {
    id: root

    model: MensaMenu2OnlyMensaModel {
        pageArguments: root.pageArguments
    }
    raisedMeals: false
}
