#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One coach mark: the key of the element to highlight and the card's texts.
struct CoachMarkTarget {
    QString key;
    QString title;
    QString description;
};

// Elements that a tour may highlight, by key, for the whole process. A page attaches an
// element while a tour exists.
class CoachMarkKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static CoachMarkKeys *instance();
    static CoachMarkKeys *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void attach(const QString &key, QQuickItem *item);
    Q_INVOKABLE void detach(const QString &key, QQuickItem *item);
    QQuickItem *itemFor(const QString &key) const;

private:
    // Only the one instance: QML asks create() for it.
    CoachMarkKeys() = default;
    QHash<QString, QPointer<QQuickItem>> m_items;
};

// A tour of coach marks: highlights one target after another. A tap moves on; a target whose
// element is not on screen is passed over. After the last target the tour is finished; a tour
// that had nothing on screen to show ends without telling its owner. The skip control ends it
// as skipped. The owner's handler runs before the overlay goes away.
class CoachMarkController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that runs the tour")
    Q_PROPERTY(bool active READ isActive NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(QQuickItem *targetItem READ targetItem NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString skipText READ skipText CONSTANT)
    Q_PROPERTY(double overlayOpacity READ overlayOpacity CONSTANT)
    Q_PROPERTY(int highlightPadding READ highlightPadding CONSTANT)
    Q_PROPERTY(int contentPadding READ contentPadding CONSTANT)
    Q_PROPERTY(int moveDuration READ moveDuration CONSTANT)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)

public:
    using ItemLookup = std::function<QQuickItem *(const QString &key)>;

    explicit CoachMarkController(QList<CoachMarkTarget> targets, QObject *parent = nullptr);

    // Where the tour finds the element of a key; the process's keys unless a test gives its own.
    void setItemLookup(ItemLookup lookup) { m_lookup = std::move(lookup); }

    bool isActive() const { return m_active; }
    int currentIndex() const { return m_index; }
    QQuickItem *targetItem() const { return m_target; }
    QString title() const;
    QString description() const;
    static QString skipText() { return QStringLiteral("SKIP"); }
    static double overlayOpacity() { return 0.8; }
    static int highlightPadding() { return 10; }
    static int contentPadding() { return 20; }
    static int moveDuration() { return 600; }
    static int fadeDuration() { return 300; }

    // The card's top: contentPadding below the cut-out when it fits there, else above the
    // cut-out, else at the bottom of the window (a target as tall as the window).
    Q_INVOKABLE static qreal cardTop(qreal holeTop, qreal holeBottom, qreal cardHeight, qreal windowHeight);

    Q_INVOKABLE void show();
    // A tap on the overlay or on the target.
    Q_INVOKABLE void next();
    Q_INVOKABLE void skip();
    // Removes the tour without telling its owner (the page that showed it goes away).
    Q_INVOKABLE void dismiss();

signals:
    void changed();
    void finished();
    void skipped();

private:
    void showTarget(int index);
    void end(bool wasSkipped);
    // Visible, in a window, and not wholly cut off by the window or a clipping ancestor.
    static bool isOnScreen(const QQuickItem *item);

    QList<CoachMarkTarget> m_targets;
    ItemLookup m_lookup;
    bool m_active = false;
    int m_index = -1;
    QPointer<QQuickItem> m_target;
};
