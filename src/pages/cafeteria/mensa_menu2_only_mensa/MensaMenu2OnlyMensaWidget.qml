import QtQuick
import Tafelo.Pages
import Tafelo.Shell

// The weekly cafeteria menu of a school chosen without sign-in, shown alone.
WeeklyMenuView {
    id: root

    model: MensaMenu2OnlyMensaModel {
        services: AppServices
        pageArguments: root.pageArguments
    }
    raisedMeals: false

    Component.onCompleted: root.model.start()
}
