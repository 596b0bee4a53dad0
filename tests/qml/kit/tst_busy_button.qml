import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    width: 600
    height: 400

    VTButtonWidget {
        id: button
        text: "Speichern"
        tapAction: () => driver.startAction()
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
        tapAction: () => driver.startAction()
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
        tapAction: () => driver.startAction()
    }

    VTButtonWidget {
        id: iconOnly
        y: 240
        iconGlyph: "\ue872"
        tapAction: () => driver.startAction()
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
            driver.reset();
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
            compare(driver.starts, 1);

            driver.finishAction(data.fail);
            verify(!button.busy);
            verify(!ring.visible);

            mouseClick(button);
            compare(driver.starts, 2);
            driver.finishAction(false);
            verify(!button.busy);
        }

        function test_aFixedWidthStaysWhileBusy() {
            compare(fixed.width, 200);
            mouseClick(fixed);
            verify(fixed.busy);
            compare(fixed.width, 200);
            driver.finishAction(false);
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
            driver.finishAction(false);
            verify(!iconOnly.busy);
        }

        function test_iconButtonShowsARingAndDropsTaps() {
            mouseClick(iconButton);
            verify(iconButton.busy);
            verify(findChild(iconButton, "busyRing").visible);
            mouseClick(iconButton);
            compare(driver.starts, 1);
            driver.finishAction(true);
            verify(!iconButton.busy);
        }
    }
}
