import QtQuick
import QtTest

// Each entry page's view opens and shows its texts and pictures.
Item {
    id: root
    width: 400
    height: 800

    TestCase {
        name: "EntryViews"
        when: windowShown

        // The texts and the names of the loaded pictures of the visible items under item.
        function shown(item, found) {
            if (!item.visible)
                return found;
            if (typeof item.text === "string" && item.text !== "")
                found.push(item.text);
            if (item.sourceSize !== undefined && item.status === Image.Ready)
                found.push(String(item.source).split("/").pop());
            for (let i = 0; i < item.children.length; ++i)
                shown(item.children[i], found);
            return found;
        }

        function test_viewShowsItsTexts_data() {
            const privacy = "Datenschutzbestimmungen";
            const disclaimer = "Sources of Information:\nAll data displayed in this app";
            return [
                {tag: "LoginWidget", expected: ["Login", "Email", "Passwort", "Elternzugriff", "Mensa Menü", privacy, disclaimer]},
                {tag: "ParentalCodeWidget", expected: ["Elternzugriff",
                        "Gib die E-Mail und den Code des Schülers unten ein", "Email", "Login", "Intranet Login",
                        privacy, disclaimer]},
                {tag: "MensaLoginWidget", expected: ["Mensa Menü",
                        "Gib die Schule an, für welche du das Mensa Menü sehen möchtest", "Ansehen",
                        "Intranet Login", privacy, disclaimer]},
                {tag: "FullfetchPageWidget", expected: ["Wir bereiten die App vor!",
                        "Warte bitte einen kurzen Moment hier."]},
                {tag: "LoadingPageWidget", expected: ["TafeloLowQuality.png"]}
            ];
        }

        function test_viewShowsItsTexts(data) {
            const component = Qt.createComponent("qrc:/Tafelo/Pages/" + data.tag + ".qml");
            compare(component.status, Component.Ready, component.errorString());
            const view = createTemporaryObject(component, root, {width: root.width, height: root.height});
            verify(view !== null);
            compare(view.objectName, data.tag);
            // A long text is named by its beginning.
            for (const text of data.expected)
                tryVerify(() => shown(view, []).some(item => item.startsWith(text)), 5000, text);
        }
    }
}
