#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The keyboard's press of a control, attached to the control's item: Return and Enter, and Space
// where the control does not take Space itself (the toolkit's buttons do), emit activated() while
// the item holds the focus. The item is reached by Tab, and focusShown says that the keyboard
// brought the focus there (what the control's focus frame shows).
class KeyActivation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyActivation is attached to an item")
    QML_ATTACHED(KeyActivation)
    Q_PROPERTY(bool focusShown READ focusShown NOTIFY focusShownChanged)

public:
    explicit KeyActivation(QObject *parent = nullptr);

    static KeyActivation *qmlAttachedProperties(QObject *object) { return new KeyActivation(object); }

    bool focusShown() const { return m_focusShown; }

signals:
    void activated();
    void focusShownChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFocusShown(bool shown);

    bool m_takesSpace = true;
    bool m_focusShown = false;
};
