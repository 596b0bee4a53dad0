import QtQuick
import QtTest
import Tafelo.Components

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: fieldComponent

        PinCodeField {
            width: 360
            controller: PinCodeController {}
        }
    }

    TextEdit {
        id: clipboardSource
        text: "Dein Code: 482 913 (bis 2027)"
    }

    TestCase {
        name: "PinCodeField"
        when: windowShown

        function input(field) {
            return findChild(field, "pinInput");
        }

        function test_digitsOnlyAndFocusLeavesAfterTheSixth() {
            const field = createTemporaryObject(fieldComponent, root);
            mouseClick(field);
            verify(input(field).activeFocus);
            compare(field.controller.activeBox, 0);
            keyClick(Qt.Key_4);
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_8);
            compare(field.controller.text, "48");
            compare(field.controller.boxes[2].borderColor, Qt.color("#CE035F"));
            compare(field.controller.boxes[0].borderColor, Qt.color("white"));
            for (const key of [Qt.Key_2, Qt.Key_9, Qt.Key_1, Qt.Key_3])
                keyClick(key);
            compare(field.controller.text, "482913");
            verify(!input(field).activeFocus);
        }

        function test_pasteKeepsTheFirstSixDigits() {
            const field = createTemporaryObject(fieldComponent, root);
            clipboardSource.selectAll();
            clipboardSource.copy();
            mouseClick(field);
            input(field).paste();
            compare(field.controller.text, "482913");
        }
    }
}
