#pragma once

#include <QObject>

// An object that tells its listeners when it has changed.
class ChangeNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed();
};
