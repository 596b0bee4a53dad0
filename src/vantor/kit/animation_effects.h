#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// One effect of an entry animation: it waits delay ms, then runs duration ms along its curve
// (an Easing type) from begin to end.
class AnimationEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the effect kinds")
    Q_PROPERTY(int delay MEMBER m_delay NOTIFY effectChanged)
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY effectChanged)
    Q_PROPERTY(int curve MEMBER m_curve NOTIFY effectChanged)

public:
    using QObject::QObject;

    int endTime() const { return m_delay + m_duration; }
    // How far the effect has come at elapsed ms: 0 before its delay, 1 from its end on.
    double progressAt(int elapsed) const;

signals:
    void effectChanged();

private:
    int m_delay = 0;
    int m_duration = 0;
    int m_curve = QEasingCurve::Linear;
};

// Invisible until its delay and duration have passed; the element keeps its space meanwhile.
class VisibilityEffect : public AnimationEffect {
    Q_OBJECT
    QML_ELEMENT

public:
    using AnimationEffect::AnimationEffect;
};

// Opacity from begin to end.
class FadeEffect : public AnimationEffect {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double begin MEMBER m_begin NOTIFY effectChanged)
    Q_PROPERTY(double end MEMBER m_end NOTIFY effectChanged)

public:
    using AnimationEffect::AnimationEffect;
    double valueAt(int elapsed) const { return m_begin + (m_end - m_begin) * progressAt(elapsed); }

private:
    double m_begin = 0;
    double m_end = 1;
};

// A pair of values from begin to end: an offset in logical pixels (move), factors about the
// element's centre (scale) or angles in radians about the X and Y axes (tilt).
class PairEffect : public AnimationEffect {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the effect kinds")
    Q_PROPERTY(QPointF begin MEMBER m_begin NOTIFY effectChanged)
    Q_PROPERTY(QPointF end MEMBER m_end NOTIFY effectChanged)

public:
    using AnimationEffect::AnimationEffect;
    QPointF valueAt(int elapsed) const { return m_begin + (m_end - m_begin) * progressAt(elapsed); }

private:
    QPointF m_begin;
    QPointF m_end;
};

class MoveEffect : public PairEffect {
    Q_OBJECT
    QML_ELEMENT

public:
    using PairEffect::PairEffect;
};

class ScaleEffect : public PairEffect {
    Q_OBJECT
    QML_ELEMENT

public:
    using PairEffect::PairEffect;
};

class TiltEffect : public PairEffect {
    Q_OBJECT
    QML_ELEMENT

public:
    using PairEffect::PairEffect;
};
