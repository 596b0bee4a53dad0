#pragma once

#include "shell/page_model.h"

#include <QVariantList>

// A preview of the semester list's look: one fixed sample semester, read from nothing and
// changed by nothing (the search field included).
class SemesterNew2Model : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString period READ period CONSTANT)
    Q_PROPERTY(QVariantList badges READ badges CONSTANT)
    Q_PROPERTY(QVariantList figures READ figures CONSTANT)

public:
    explicit SemesterNew2Model(QObject *parent = nullptr);

    QString name() const;
    QString period() const;
    // Each a map of "text" on its "color".
    QVariantList badges() const;
    // Each a map of "label" over "value".
    QVariantList figures() const;
};
