import QtQuick
import Tafelo.Shell

// Shows one page class with its constructor parameters; a new class replaces the page.
Loader {
    id: loader

    property url pageUrl
    property string pageName
    property QtObject pageArguments
    property int fadeDuration: 0

    function reload() {
        if (pageUrl.toString() === "")
            return;
        const properties = { "pageArguments": pageArguments };
        if (pageUrl === AppServices.router.placeholderUrl)
            properties.pageName = pageName;
        setSource(pageUrl, properties);
    }

    onPageUrlChanged: reload()
    Component.onCompleted: reload()

    onLoaded: {
        if (fadeDuration <= 0)
            return;
        item.opacity = 0;
        fadeIn.restart();
    }

    NumberAnimation {
        id: fadeIn
        target: loader.item
        property: "opacity"
        to: 1
        duration: loader.fadeDuration
    }
}
