#pragma once

#include "vantor/nav/page_arguments.h"
#include "vantor/nav/page_registry.h"
#include "vantor/nav/route_guard.h"
#include "vantor/nav/routes.h"

#include <QAbstractListModel>
#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

#include <QCoro/QCoroTask>

Q_DECLARE_LOGGING_CATEGORY(lcRouter)

// Carries the result of one dialog or sheet to the code that awaits it.
class OverlayResult : public QObject {
    Q_OBJECT

signals:
    void finished(const QVariant &result);
};

// The application's navigation: one stack whose entries are pages, dialogs and bottom sheets. A
// dialog covers the page below it and is covered by a later push; go() replaces everything.
class VTRouter : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
    Q_PROPERTY(QString location READ location NOTIFY stackChanged)
    Q_PROPERTY(QUrl placeholderUrl READ placeholderUrl CONSTANT)
    Q_PROPERTY(bool shellShowing READ isShellShowing NOTIFY stackChanged)

public:
    enum class EntryKind { Page, Dialog, Sheet };
    Q_ENUM(EntryKind)

    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        KindRole,
        InShellRole,
        ShellTabRole,
        PageRole,
        SourceRole,
        PropertiesRole,
        BarrierDismissibleRole,
        CoveredRole,
        TransitionDurationRole,
    };

    VTRouter(RouteGuard *guard, Routes routes, PageRegistry pages, QObject *parent = nullptr);

    QUrl placeholderUrl() const { return m_pages.placeholder; }
    // A shown page of that class with those parameters, owned by parent.
    PageArguments *makePage(const PageSpec &page, QObject *parent) const;

    void go(const QString &location, const ParamMap &extraMap = {});
    void goNamed(const QString &routeName, const QMap<QString, QString> &queryParameters = {},
                 const ParamMap &extraMap = {});
    void pushNamed(const QString &routeName, const QMap<QString, QString> &queryParameters = {},
                   const ParamMap &extraMap = {});
    // Closes the pages on top whose route is one of closedRoutes, then pushes the route; when
    // that would close every page, goes to it instead. A page that opens itself anew, or a form
    // done with its pages, leaves one page behind rather than a stack of stale ones.
    void pushNamedInPlaceOf(const QStringList &closedRoutes, const QString &routeName,
                            const QMap<QString, QString> &queryParameters = {},
                            const ParamMap &extraMap = {});
    Q_INVOKABLE void pop(const QVariant &result = {});
    // Closes the top page, or goes to "/" when it is the only one.
    Q_INVOKABLE void safePop();
    bool canPop() const { return m_entries.size() > 1; }

    // The location of the topmost page: a pushed page counts as the current location.
    QString location() const;
    // What the topmost page shows.
    const ResolvedRoute *currentRoute() const;
    // The topmost page is shown in the tab shell (a dialog or sheet over it leaves the bar showing).
    bool isShellShowing() const;

    // Shows a dialog or bottom sheet over the current page; its result when it closes.
    QCoro::Task<QVariant> showDialog(const QUrl &source, const QVariantMap &properties = {},
                                     bool barrierDismissible = true);
    QCoro::Task<QVariant> showBottomSheet(const QUrl &source, const QVariantMap &properties = {});
    // A dialog or sheet closes itself (or its barrier closes it).
    Q_INVOKABLE void closeEntry(int entryId, const QVariant &result = {});
    // A view reports that a page is on screen (diagnostics only).
    Q_INVOKABLE void reportPageShown(const QString &pageName) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void stackChanged();

private:
    struct Entry {
        int id = 0;
        EntryKind kind = EntryKind::Page;
        QString location;
        ParamMap extraMap;
        ResolvedRoute resolved;
        QPointer<PageArguments> arguments;
        QUrl source;
        QVariantMap properties;
        bool barrierDismissible = true;
        QPointer<OverlayResult> result;
    };

    Entry makePageEntry(const QString &location, const ParamMap &extraMap);
    void append(Entry entry);
    void removeFrom(int row);
    static void finish(Entry &entry, const QVariant &result);
    void refresh();
    QCoro::Task<QVariant> showOverlay(EntryKind kind, const QUrl &source, const QVariantMap &properties,
                                      bool barrierDismissible);
    bool isCovered(int row) const;

    RouteGuard *m_guard;
    Routes m_routes;
    QList<Entry> m_entries;
    PageRegistry m_pages;
    int m_nextId = 1;
};
