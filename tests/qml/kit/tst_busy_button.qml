import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 600
    height: 400

    VTButtonWidget {
        id: button
        text: "Speichern"
        tapAction: () => root.testDriver.startAction()
        options: VTButtonOptions {
            height: 40
            padding: 8
            borderRadius: 8
        }
    }

    VTButtonWidget {
        id: fixed
        y: 60
        text: "Senden"
        tapAction: () => root.testDriver.startAction()
        options: VTButtonOptions {
            width: 200
        }
    }

    VTButtonWidget {
        id: throwing
        y: 120
        text: "Kaputt"
        tapAction: () => {
            throw new Error("broken");
        }
    }

    VantorIconButton {
        id: iconButton
        y: 180
        iconGlyph: "\ue5d5"
        iconSize: 20
        buttonSize: 40
        showLoadingIndicator: true
        tapAction: () => root.testDriver.startAction()
    }

    VTButtonWidget {
        id: iconOnly
        y: 240
        iconGlyph: "\ue872"
        tapAction: () => root.testDriver.startAction()
        options: VTButtonOptions {
            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {
                "fontSize": 0
            })
            width: 40
            height: 40
        }
    }

    TestCase {
        name: "BusyButton"
        when: windowShown

        function init() {
            root.testDriver.reset();
        }

        function test_secondTapWhileBusyIsIgnored_data() {
            return [
                {tag: "action ends", fail: false},
                {tag: "action fails", fail: true}
            ];
        }
        function test_secondTapWhileBusyIsIgnored(data) {
            const idleWidth = button.width;
            const ring = findChild(button, "busyRing");
            verify(!ring.visible);

            mouseClick(button);
            verify(button.busy);
            verify(ring.visible);
            fuzzyCompare(button.width, idleWidth, 1);
            mouseClick(button);
            compare(root.testDriver.starts, 1);

            root.testDriver.finishAction(data.fail);
            verify(!button.busy);
            verify(!ring.visible);

            mouseClick(button);
            compare(root.testDriver.starts, 2);
            root.testDriver.finishAction(false);
            verify(!button.busy);
        }

        function test_aFixedWidthStaysWhileBusy() {
            compare(fixed.width, 200);
            mouseClick(fixed);
            verify(fixed.busy);
            compare(fixed.width, 200);
            root.testDriver.finishAction(false);
        }

        function test_aThrowingCallbackEndsTheBusyState() {
            mouseClick(throwing);
            verify(!throwing.busy);
            mouseClick(throwing);
            verify(!throwing.busy);
        }

        function test_sizeZeroTextWithAnIconShowsTheIconAlone() {
            verify(iconOnly.textHidden);
            verify(iconOnly.iconOnly);
            verify(!button.iconOnly);
            mouseClick(iconOnly);
            verify(iconOnly.busy);
            root.testDriver.finishAction(false);
            verify(!iconOnly.busy);
        }

        function test_iconButtonShowsARingAndDropsTaps() {
            mouseClick(iconButton);
            verify(iconButton.busy);
            verify(findChild(iconButton, "busyRing").visible);
            mouseClick(iconButton);
            compare(root.testDriver.starts, 1);
            root.testDriver.finishAction(true);
            verify(!iconButton.busy);
        }
    }
}
