import QtQuick
import QtTest
import Tafelo.Pages

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: fieldComponent
        EntryTextField {
            width: 300
            label: "Email"
        }
    }

    TestCase {
        name: "EntryTextField"
        when: windowShown

        function label(field) {
            return findChild(field, "fieldLabel");
        }

        // The label stays readable once the field holds text, above the text rather than over it.
        function test_labelStaysAboveTheText_data() {
            return [
                { tag: "pre-filled", text: "lena.meier@gymi-muensterplatz.ch", focused: false },
                { tag: "focused, empty", text: "", focused: true },
            ];
        }
        function test_labelStaysAboveTheText(data) {
            const field = createTemporaryObject(fieldComponent, root, { text: data.text });
            if (data.focused)
                field.forceActiveFocus();
            const shown = label(field);
            verify(shown !== null);
            compare(shown.text, "Email");
            verify(shown.visible && shown.opacity > 0);
            tryVerify(() => shown.y + shown.height * shown.scale <= field.topPadding);
        }

        function test_emptyFieldShowsTheLabelWhereTheTextGoes() {
            const field = createTemporaryObject(fieldComponent, root, {});
            const shown = label(field);
            compare(shown.y, field.topPadding);
            compare(shown.scale, 1);
        }
    }
}
