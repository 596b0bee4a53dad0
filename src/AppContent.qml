import QtQuick
import QtQuick.Controls.Material
import Tafelo.Kit
import Tafelo.Shell

// Everything the window shows once it has started: the navigation stack and the snack bars. A plain
// item, so that assistive programs meet the shown page's name and nothing unnamed around it.
Item {
    // The stored mode picks the controls' base theme; the kit's colours are the same in both.
    Material.theme: VantorTheme.dark ? Material.Dark : Material.Light

    NavigationHost {
        anchors.fill: parent
    }

    // The logo on the page colour while a tapped notification's page is being opened.
    SplashScreen {
        objectName: "notificationLoading"
        anchors.fill: parent
        visible: AppServices.handlingNotification
    }

    SnackBarHost {}
}
