import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Components

// Every control and card of the kit on one page, in the dark theme; for screenshots only.
ApplicationWindow {
    id: gallery
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 1400
    height: 1000
    visible: true
    title: "Kit gallery"
    color: VantorTheme.primaryBackground
    Material.theme: VantorTheme.dark ? Material.Dark : Material.Light

    Component.onCompleted: {
        VantorTheme.setThemeMode(VantorTheme.Dark);
        busyButton.clicked();
        busyIconButton.clicked();
    }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 16
        contentWidth: availableWidth
        ScrollBar.vertical: VantorScrollBar {}

        GridLayout {
            width: parent.width
            columns: 3
            columnSpacing: 24
            rowSpacing: 16

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 6

                Text {
                    text: "Colour roles"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.titleLarge.color
                }

                GridLayout {
                    columns: 4
                    columnSpacing: 6
                    rowSpacing: 6

                    Repeater {
                        model: [["primary", VantorTheme.primary], ["secondary", VantorTheme.secondary], ["tertiary", VantorTheme.tertiary], ["alternate", VantorTheme.alternate], ["primaryText", VantorTheme.primaryText], ["secondaryText", VantorTheme.secondaryText], ["primaryBg", VantorTheme.primaryBackground], ["secondaryBg", VantorTheme.secondaryBackground], ["accent1", VantorTheme.accent1], ["accent2", VantorTheme.accent2], ["accent3", VantorTheme.accent3], ["accent4", VantorTheme.accent4], ["success", VantorTheme.success], ["warning", VantorTheme.warning], ["error", VantorTheme.error], ["info", VantorTheme.info]]

                        delegate: Rectangle {
                            required property var modelData
                            implicitWidth: 90
                            implicitHeight: 40
                            radius: 4
                            color: modelData[1]
                            border.color: "#555"

                            Text {
                                anchors.centerIn: parent
                                text: parent.modelData[0]
                                font.pixelSize: 11
                                color: "#888"
                            }
                        }
                    }
                }

                Text {
                    text: "Text styles"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.titleLarge.color
                }

                Repeater {
                    model: [["displaySmall 34", VantorTheme.displaySmall], ["headlineMedium 28", VantorTheme.headlineMedium], ["titleLarge 22", VantorTheme.titleLarge], ["headlineSmall 20", VantorTheme.headlineSmall], ["titleMedium 16", VantorTheme.titleMedium], ["titleSmall 14", VantorTheme.titleSmall], ["labelLarge 16", VantorTheme.labelLarge], ["labelMedium 14", VantorTheme.labelMedium], ["labelSmall 12", VantorTheme.labelSmall], ["bodyLarge 16", VantorTheme.bodyLarge], ["bodyMedium 14", VantorTheme.bodyMedium], ["bodySmall 12", VantorTheme.bodySmall]]

                    delegate: Text {
                        required property var modelData
                        text: modelData[0]
                        font: modelData[1].font
                        color: modelData[1].color
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 12

                Text {
                    text: "Buttons"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.titleLarge.color
                }

                RowLayout {
                    spacing: 8

                    VTButtonWidget {
                        text: "Anmelden"
                        tapAction: () => gallery.testDriver.startAction()
                        options: VTButtonOptions {
                            height: 44
                            leftPadding: 24
                            rightPadding: 24
                            borderRadius: 12
                            elevation: 3
                        }
                    }

                    VTButtonWidget {
                        id: busyButton
                        text: "Anmelden"
                        tapAction: () => gallery.testDriver.startAction()
                        options: VTButtonOptions {
                            height: 44
                            leftPadding: 24
                            rightPadding: 24
                            borderRadius: 12
                            elevation: 3
                        }
                    }
                }

                RowLayout {
                    spacing: 8

                    VTButtonWidget {
                        text: "Teilen"
                        iconGlyph: "\ue80d"
                        iconSize: 18
                        tapAction: () => gallery.testDriver.startAction()
                        options: VTButtonOptions {
                            height: 40
                            padding: 8
                            iconPadding: 4
                            borderRadius: 8
                            color: VantorTheme.secondary
                        }
                    }

                    VTButtonWidget {
                        text: "Weiter"
                        iconGlyph: "\ue5c8"
                        iconSize: 18
                        tapAction: () => gallery.testDriver.startAction()
                        options: VTButtonOptions {
                            height: 40
                            padding: 8
                            iconPadding: 4
                            borderRadius: 8
                            color: VantorTheme.alternate
                            iconAlignment: Qt.AlignRight
                        }
                    }

                    VTButtonWidget {
                        iconGlyph: "\ue872"
                        tapAction: () => gallery.testDriver.startAction()
                        options: VTButtonOptions {
                            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {
                                "fontSize": 0
                            })
                            width: 40
                            height: 40
                            borderRadius: 20
                            color: VantorTheme.error
                            borderColor: VantorTheme.primaryText
                            borderWidth: 1
                        }
                    }
                }

                VTButtonWidget {
                    text: "Ein sehr langer Text, der nicht in den Knopf passt"
                    tapAction: () => gallery.testDriver.startAction()
                    options: VTButtonOptions {
                        width: 200
                        height: 40
                        padding: 8
                        borderRadius: 8
                    }
                }

                RowLayout {
                    spacing: 8

                    VantorIconButton {
                        iconGlyph: "\ue5d5"
                        iconFamily: "Material Icons Round"
                        iconSize: 24
                        buttonSize: 44
                        borderRadius: 12
                        fillColor: VantorTheme.secondaryBackground
                        tapAction: () => gallery.testDriver.startAction()
                    }

                    VantorIconButton {
                        id: busyIconButton
                        iconGlyph: "\ue5d5"
                        iconSize: 24
                        iconColor: VantorTheme.tertiary
                        buttonSize: 44
                        borderRadius: 12
                        fillColor: VantorTheme.secondaryBackground
                        borderColor: VantorTheme.tertiary
                        showLoadingIndicator: true
                        tapAction: () => gallery.testDriver.startAction()
                    }
                }

                Text {
                    text: "Dropdown, radio list, chips"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.titleLarge.color
                }

                VantorDropDown {
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 50
                    controller: gallery.testDriver.choice
                    options: ["Bern", "Zürich", "Basel"]
                    hintText: "Schule wählen"
                    borderRadius: 8
                    borderWidth: 2
                    borderColor: VantorTheme.alternate
                    marginStart: 12
                    marginEnd: 12
                }

                VantorDropDown {
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 50
                    options: ["Lob", "Fehler"]
                    hintText: "Art der Nachricht"
                    borderRadius: 8
                    borderWidth: 2
                    borderColor: VantorTheme.alternate
                    marginStart: 12
                    marginEnd: 12
                }

                VantorRadioButton {
                    controller: gallery.testDriver.choice
                    options: ["Bern", "Zürich"]
                }

                VantorChoiceChips {
                    Layout.preferredWidth: 300
                    controller: gallery.testDriver.chips
                    options: ["Alle", "Schule", "Sport", "Kultur", "Ausflüge"]
                }

                Text {
                    text: "Entry animation (tilt at its begin)"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.titleLarge.color
                }

                AnimateOnPageLoad {
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 60
                    info: AnimationInfo {
                        FadeEffect {
                            duration: 1
                            begin: 0.6
                            end: 0.6
                        }
                        TiltEffect {
                            duration: 1
                            begin: Qt.point(-0.349, 0)
                            end: Qt.point(-0.349, 0)
                        }
                    }

                    Rectangle {
                        color: VantorTheme.secondary
                        radius: 12

                        Text {
                            anchors.centerIn: parent
                            text: "Tafelo"
                            font: VantorTheme.headlineMedium.font
                            color: VantorTheme.headlineMedium.color
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 420
                spacing: 8

                Text {
                    text: "Cards"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.titleLarge.color
                }

                EmptyAbsencesWidget {
                    Layout.fillWidth: true
                    text: "Verspätungen"
                }

                EmptyNewsWidget {
                    Layout.fillWidth: true
                }

                EmptyFoodDaysWidget {
                    Layout.fillWidth: true
                }

                NoPermissionComponentWidget {
                    Layout.fillWidth: true
                    model: gallery.testDriver.noPermission
                }

                NoPermissionComponentTimetableWidget {
                    Layout.fillWidth: true
                    model: gallery.testDriver.noPermissionTimetable
                }
            }
        }
    }
}
