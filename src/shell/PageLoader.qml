import QtQuick
import Tafelo.Shell

// Shows one page; a new page object (another page class) replaces the page.
Loader {
    id: loader

    property PageArguments page
    property int fadeDuration: 0
    // Inside the tab shell: the strip at the page's bottom that the bar covers.
    property real tabBarRoom: 0
    // The page the view was built for: bindings settling at creation must not build it twice.
    property PageArguments shownPage: null

    function reload() {
        if (!active)
            shownPage = null;
        if (!page || !active || page === shownPage)
            return;
        shownPage = page;
        const properties = { "pageArguments": page, "tabBarRoom": tabBarRoom };
        if (page.url === AppServices.router.placeholderUrl)
            properties.pageName = page.pageName;
        setSource(page.url, properties);
    }

    onPageChanged: reload()
    onActiveChanged: reload()
    Component.onCompleted: reload()

    onLoaded: {
        AppServices.router.reportPageShown(page.pageName);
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
