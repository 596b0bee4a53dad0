import QtQuick
import Tafelo.Pages
import Tafelo.Shell

// The weekly cafeteria menu of a school chosen without sign-in, shown alone.
Item {
    id: root

    property PageArguments pageArguments

    MensaMenu2OnlyMensaModel {
        id: pageModel
        services: AppServices
        pageArguments: root.pageArguments
    }

    WeeklyMenuView {
        anchors.fill: parent
        model: pageModel
        raisedMeals: false
    }

    Component.onCompleted: pageModel.start()
}
