#pragma once

#include "vantor/change_notifier.h"

// The value of a form control. Setting a different value tells the listeners; an equal one
// tells nobody.
template <typename T> class FormFieldController : public ChangeNotifier {
public:
    explicit FormFieldController(T initialValue, QObject *parent = nullptr)
        : ChangeNotifier(parent)
        , m_value(std::move(initialValue)) {}

    const T &value() const { return m_value; }
    void setValue(T value) {
        if (value == m_value)
            return;
        m_value = std::move(value);
        emit changed();
    }

private:
    T m_value;
};
