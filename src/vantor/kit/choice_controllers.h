#pragma once

#include "vantor/form_field_controller.h"

#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The chosen option of a dropdown or radio list, owned by a page model; none while nothing is
// chosen. Views see none as undefined.
class ChoiceFieldController : public FormFieldController<std::optional<QString>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by page models")
    Q_PROPERTY(QVariant value READ variantValue NOTIFY changed)

public:
    explicit ChoiceFieldController(std::optional<QString> initialValue = std::nullopt,
                                   QObject *parent = nullptr)
        : FormFieldController(std::move(initialValue), parent) {}

    QVariant variantValue() const { return value() ? QVariant(*value()) : QVariant(); }
};

// The chosen labels of a chip list, owned by a page model; none until the first choice.
class ChipsFieldController : public FormFieldController<std::optional<QStringList>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by page models")

public:
    explicit ChipsFieldController(std::optional<QStringList> initialValue = std::nullopt,
                                  QObject *parent = nullptr)
        : FormFieldController(std::move(initialValue), parent) {}
};
