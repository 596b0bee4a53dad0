/*
 * Finds text items in a window whose textFormat is anything but plain, going down the whole item
 * tree from the content item, invisible items included. Icon glyphs, field placeholders and
 * style-drawn labels of controls without text are left out. Each fault names the text, its class,
 * the component it lies in and its scene position.
 */
#include "plain_text_check.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Text.PlainText and TextEdit.PlainText alike.
constexpr int plainText = 0;

// Judged by font family prefix, so glyphs of these icon fonts are not checked.
bool isIcon(const QQuickItem *item) {
    const QString family = item->property("font").value<QFont>().family();
    return family.startsWith(u"Material Icons"_s) || family.startsWith(u"Font Awesome"_s);
}

bool isFieldHint(const QQuickItem *item) {
    return item->inherits("QQuickPlaceholderText");
}

// A switch's or a radio button's label, drawn by the style although the control has no text.
bool isUnusedLabel(const QQuickItem *item) {
    const QQuickItem *control = item->parentItem();
    // A style label is the parent's contentItem while the parent's own text is empty.
    return control && control->property("contentItem").value<QQuickItem *>() == item &&
           control->property("text").toString().isEmpty();
}

// The component the text lies in, which names the file to look at.
QString componentOf(const QQuickItem *item) {
    // Starts at the parent, so the text's own type does not count; e.g. "LoginForm_QMLTYPE_7"
    // gives "LoginForm". Empty when no ancestor is a type declared in QML.
    for (item = item->parentItem(); item; item = item->parentItem()) {
        const QString name = QString::fromLatin1(item->metaObject()->className());
        if (name.contains(u"_QMLTYPE_"_s))
            return name.section(u"_QMLTYPE_"_s, 0, 0);
    }
    return {};
}

void collect(const QQuickItem *item, QStringList &faults) {
    // Items without a textFormat property give an invalid QVariant and are not reported, but their
    // children are still visited.
    const QVariant format = item->property("textFormat");
    if (format.isValid() && format.toInt() != plainText && !isIcon(item) && !isFieldHint(item) &&
        !isUnusedLabel(item)) {
        const QPointF at = item->mapToScene({0, 0});
        faults.append(u"not plain text: \"%1\" %2 in %3 at %4,%5"_s
                          .arg(item->property("text").toString(),
                               QString::fromLatin1(item->metaObject()->className()), componentOf(item))
                          .arg(at.x())
                          .arg(at.y()));
    }
    for (const QQuickItem *child : item->childItems())
        collect(child, faults);
}

} // namespace

QStringList richTextFaults(QQuickWindow *window) {
    QStringList faults;
    collect(window->contentItem(), faults);
    return faults;
}
