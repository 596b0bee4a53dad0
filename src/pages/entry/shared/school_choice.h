#pragma once

#include "app_context.h"
#include "vantor/kit/choice_controllers.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

// The school dropdown of the entry pages. It asks for the school list on every build (the REST
// client keeps the first answer); the first build with an answer presets the school last used
// and creates the controller.
class SchoolChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the entry page models")
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(QStringList options READ options NOTIFY changed)
    // The chosen school, the empty text while none is chosen.
    Q_PROPERTY(QString value READ valueText NOTIFY changed)
    // The dropdown shows the hint: the chosen school is not among the options.
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(ChoiceFieldController *controller READ schoolController NOTIFY changed)

public:
    using QObject::QObject;

    // One build: asks for the schools unless a request is under way.
    QCoro::Task<> build(const AppContext &context);

    bool isLoaded() const { return m_loaded; }
    QStringList options() const { return m_options; }
    const std::optional<QString> &schoolValue() const { return m_schoolValue; }
    QString valueText() const { return m_schoolValue.value_or(QString()); }
    bool showsHint() const { return !m_schoolValue || !m_options.contains(*m_schoolValue); }
    ChoiceFieldController *schoolController() const { return m_controller; }
    static QString hintText() { return QStringLiteral("  Wähle..."); }

    // A choice in the dropdown (or by the page).
    Q_INVOKABLE void choose(const QString &school);

signals:
    void changed();

private:
    void takeAnswer(const ApiCallResponse &answer, const QString &previousSchool);

    bool m_loaded = false;
    bool m_asking = false;
    QStringList m_options;
    std::optional<QString> m_schoolValue;
    QPointer<ChoiceFieldController> m_controller;
};
