#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The card under a highlighted element: its texts, with "title" and "description" standing in
// for empty ones.
class WalkthroughComponentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY changed)
    Q_PROPERTY(QString shownDescription READ shownDescription NOTIFY changed)

public:
    using QObject::QObject;

    QString shownTitle() const { return m_title.isEmpty() ? QStringLiteral("title") : m_title; }
    QString shownDescription() const {
        return m_description.isEmpty() ? QStringLiteral("description") : m_description;
    }

signals:
    void changed();

private:
    QString m_title;
    QString m_description;
};
