#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The text of a PIN-code field: digits only, at most `length` of them. Whatever is typed or
// pasted keeps its first digits and drops everything else.
class PinCodeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int length READ length CONSTANT)
    Q_PROPERTY(bool complete READ isComplete NOTIFY textChanged)
    // The box where the next digit goes; the last box once the code is complete.
    Q_PROPERTY(int activeBox READ activeBox NOTIFY textChanged)
    // Whether the field has the keyboard focus (the view reports it).
    Q_PROPERTY(bool focused READ isFocused WRITE setFocused NOTIFY textChanged)
    // One entry a box, each with "digit", "borderColor" and "showsCursor".
    Q_PROPERTY(QVariantList boxes READ boxes NOTIFY textChanged)

public:
    explicit PinCodeController(QObject *parent = nullptr, int length = 6);

    QString text() const { return m_text; }
    // Keeps the digits of text, at most length of them; completed() when the last one arrives.
    void setText(const QString &text);
    int length() const { return m_length; }
    bool isComplete() const { return m_text.size() == m_length; }
    int activeBox() const { return qMin(int(m_text.size()), m_length - 1); }
    bool isFocused() const { return m_focused; }
    void setFocused(bool focused);
    QVariantList boxes() const;

    // The digit in a box, the empty text for an empty box.
    Q_INVOKABLE QString digitAt(int box) const;
    // The border of a box: primary where the next digit goes while the field has focus, white
    // around a digit, accent1 around an empty box.
    Q_INVOKABLE QColor boxBorderColor(int box, bool focused) const;

signals:
    void textChanged();
    // The field's change handler: called on every change.
    void edited(const QString &text);
    // The last digit was typed: the field gives up the keyboard focus.
    void completed();

private:
    QString m_text;
    int m_length;
    bool m_focused = false;
};

// The first `length` digits of text.
QString pinCodeDigits(const QString &text, int length);
