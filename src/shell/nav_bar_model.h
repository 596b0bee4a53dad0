#pragma once

#include "custom_code/navigation/route_resolution.h"
#include "vantor/nav/page_arguments.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class VTRouter;

// The tab shell's state: the current tab and the page in its body. The router starts it with
// its route's tab and page; a tap on the bar always shows that tab's own page.
class NavBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VTRouter *router READ router WRITE setRouter NOTIFY bodyChanged)
    Q_PROPERTY(QString currentTab READ currentTab NOTIFY bodyChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY bodyChanged)
    Q_PROPERTY(PageArguments *body READ body NOTIFY bodyChanged)
    Q_PROPERTY(QStringList tabNames READ tabNames CONSTANT)

public:
    explicit NavBarModel(QObject *parent = nullptr);

    VTRouter *router() const { return m_router; }
    void setRouter(VTRouter *router);

    // tab: a tab name, or the empty text for a page inside the shell with no tab highlighted.
    Q_INVOKABLE void start(const QString &tab, PageArguments *page);
    Q_INVOKABLE void selectTab(int index);

    QString currentTab() const { return m_currentTab; }
    int currentIndex() const { return int(tabNames().indexOf(m_currentTab)); }
    PageArguments *body() const { return m_body; }
    QStringList tabNames() const;

signals:
    void bodyChanged();

private:
    void show(const PageSpec &page);

    VTRouter *m_router = nullptr;
    QString m_currentTab = QStringLiteral("HomePage");
    PageArguments *m_body = nullptr;
};
