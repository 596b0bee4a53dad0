import QtQuick
import Tafelo.Pages
import Tafelo.Shell

// The signed-in weekly cafeteria menu, inside the tab shell.
WeeklyMenuView {
    id: root

    model: MensaMenu2Model {
        services: AppServices
    }
    maximumContentWidth: 600
    bottomPadding: 88

    Component.onCompleted: root.model.start()
}
