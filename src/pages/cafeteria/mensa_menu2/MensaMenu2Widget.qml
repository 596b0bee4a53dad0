import QtQuick
import Tafelo.Pages
import Tafelo.Shell

// The signed-in weekly cafeteria menu, inside the tab shell.
Item {
    id: root

    property PageArguments pageArguments

    MensaMenu2Model {
        id: pageModel
        services: AppServices
    }

    WeeklyMenuView {
        anchors.fill: parent
        model: pageModel
        maximumContentWidth: 600
        bottomPadding: 88
    }

    Component.onCompleted: pageModel.start()
}
