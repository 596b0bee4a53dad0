import QtQuick
import Tafelo.Pages

// The signed-in weekly cafeteria menu, inside the tab shell.
WeeklyMenuView {
    id: root

    model: MensaMenu2Model {}
    maximumContentWidth: 600
    bottomPadding: 88
}
