#pragma once

#include <QObject>

// What the router asks of the application before it shows a route: whether someone is signed in
// and whether the start is still under way. It shows its routes anew on changed().
class RouteGuard : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY changed)
    Q_PROPERTY(bool starting READ isStarting NOTIFY changed)

public:
    using QObject::QObject;

    virtual bool loggedIn() const = 0;
    virtual bool isStarting() const = 0;

signals:
    void changed();
};
