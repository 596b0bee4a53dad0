import QtQuick

// Finds a test's items by their object names.
QtObject {
    function byName(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = byName(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function countNamed(item, prefix) {
        let count = item.objectName.startsWith(prefix) ? 1 : 0;
        for (let i = 0; i < item.children.length; ++i)
            count += countNamed(item.children[i], prefix);
        return count;
    }
}
