/*
 * Checks a Qt Quick window the way an assistive program would read it, in two passes. First
 * Tree::walk goes down the accessibility tree from the window, noting each node's name and
 * description by its object, which named controls it holds, and every control without a name. Then
 * checkItems goes down the visual item tree and checks each visible item against what the walk
 * noted: pages need a name, tap areas and tap handlers need a named control above them, and texts
 * must be said by their item or an ancestor. The walk must finish first, since checkItems only
 * reads the Tree.
 */
#include "accessibility_walk.h"

#include <QAccessible>

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The roles counted as controls a user acts on; any other role, such as static text or a pane, is
// never reported as a nameless control.
bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Goes up the C++ class chain, so a subclass matches its base. Types declared in QML files get
// class names made of their base name, "_QMLTYPE_" and a suffix, so "TafeloPage" matches
// "TafeloPage" and "TafeloPage_QMLTYPE_..." but not "TafeloPageX".
bool inheritsType(const QObject *object, QLatin1StringView typeName) {
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1StringView name(meta->className());
        if (name == typeName || name.startsWith(typeName + "_QMLTYPE_"_L1))
            return true;
    }
    return false;
}

// Class name, the objectName in quotes when set, and for items the scene position of the top-left
// corner, e.g. QQuickText "title" at 16,40, so a fault can be found in the window.
QString describe(const QObject *object) {
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += u" \""_s + object->objectName() + u'"';
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        const QPointF at = item->mapToScene({0, 0});
        text += u" at %1,%2"_s.arg(at.x()).arg(at.y());
    }
    return text;
}

struct Tree {
    QHash<const QObject *, QString> said; // on the tree: its name and description
    QSet<const QObject *> controls;       // on the tree as a control with a name
    QStringList faults;

    // Depth first; stops below depth 200 so a runaway tree cannot recurse without end. An
    // invisible node is skipped with its whole subtree.
    void walk(QAccessibleInterface *node, int depth) {
        if (!node || !node->isValid() || depth > 200 || node->state().invisible)
            return;
        const bool hasName = !node->text(QAccessible::Name).trimmed().isEmpty();
        if (QObject *object = node->object()) {
            // Name and description joined by a newline, so isRead finds a text in either.
            said.insert(object, node->text(QAccessible::Name) + u'\n' + node->text(QAccessible::Description));
            if (isControl(node->role()) && hasName)
                controls.insert(object);
        }
        // Reported even for a node without an object, described as "?".
        if (isControl(node->role()) && !hasName)
            faults.append(u"control without a name: "_s +
                          (node->object() ? describe(node->object()) : u"?"_s));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    }
};

// Icon fonts put their glyphs in the private use area; a glyph says nothing by itself.
bool isIconGlyph(const QString &text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_PrivateUse || c.isSpace(); });
}

// Walks from the item up through its parents; a text counts as read when the said string of any of
// them contains it, so a button named "Save changes" reads a child text "Save".
bool isRead(const QQuickItem *item, const QString &text, const Tree &tree) {
    for (; item; item = item->parentItem())
        if (tree.said.value(item).contains(text))
            return true;
    return false;
}

// True when the item itself or any ancestor was noted on the tree as a named control.
bool coveredByControl(const QQuickItem *item, const Tree &tree) {
    for (; item; item = item->parentItem())
        if (tree.controls.contains(item))
            return true;
    return false;
}

// Marked as none of the assistive programs' business (Accessible.ignored), as a tap area that only
// keeps taps from reaching what lies below.
bool markedIgnored(const QQuickItem *item) {
    // The first attached Accessible object found decides; an item without one is not ignored.
    for (const QObject *child : item->children())
        if (inheritsType(child, "QQuickAccessibleAttached"_L1))
            return child->property("ignored").toBool();
    return false;
}

// A page's or dialog's own tap, which only takes the focus away.
bool isViewRoot(const QQuickItem *item) {
    return inheritsType(item, "TafeloPage"_L1) ||
           (item->parentItem() && inheritsType(item->parentItem(), "QQuickLoader"_L1));
}

// A skipped item takes its whole subtree with it, as the walk does for invisible nodes.
void checkItems(QQuickItem *item, const Tree &tree, QStringList &faults) {
    // As on the tree: a fully transparent item is not shown.
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    // A page absent from the tree has an empty said value, so it is reported the same as one on
    // the tree with a blank name.
    if (inheritsType(item, "TafeloPage"_L1) && tree.said.value(item).trimmed().isEmpty())
        faults.append(u"page without a name on the tree: "_s + describe(item));
    if (item->isEnabled() && inheritsType(item, "QQuickMouseArea"_L1) && !markedIgnored(item) &&
        !coveredByControl(item, tree))
        faults.append(u"tap area outside any named control: "_s + describe(item));
    if (inheritsType(item, "QQuickText"_L1) && !markedIgnored(item)) {
        const QString text = item->property("text").toString().trimmed();
        if (!text.isEmpty() && !isIconGlyph(text) && !isRead(item, text, tree))
            faults.append(u"text not read: \""_s + text + u"\" "_s + describe(item));
    }
    // TapHandlers are child objects, not child items, so children() is searched; disabled handlers
    // and those on a view root are passed over.
    for (QObject *child : item->children()) {
        if (!inheritsType(child, "QQuickTapHandler"_L1) || !child->property("enabled").toBool() ||
            isViewRoot(item))
            continue;
        if (!coveredByControl(item, tree))
            faults.append(u"tap handler outside any named control: "_s + describe(item));
    }
    for (QQuickItem *child : item->childItems())
        checkItems(child, tree, faults);
}

} // namespace

QStringList accessibilityFaults(QQuickWindow *window) {
    const bool wasActive = QAccessible::isActive();
    // Accessibility is switched on for the walk and set back to its earlier value afterwards.
    QAccessible::setActive(true);
    Tree tree;
    tree.walk(QAccessible::queryAccessibleInterface(window), 0);
    QStringList faults = tree.faults;
    checkItems(window->contentItem(), tree, faults);
    QAccessible::setActive(wasActive);
    // Identical lines, such as two nameless controls with the same description, are reported once.
    faults.removeDuplicates();
    return faults;
}
