#pragma once

#include "animation_effects.h"

#include <QMatrix4x4>
#include <QPointer>
#include <QQmlListProperty>
#include <QSizeF>

#include <functional>

// One entry animation of a page or component. Its effects are made once, on first use, and
// shared by every element that plays it.
class AnimationInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnimationTrigger trigger MEMBER m_trigger CONSTANT)
    Q_PROPERTY(bool applyInitialState MEMBER m_applyInitialState CONSTANT)
    Q_PROPERTY(bool loop MEMBER m_loop NOTIFY infoChanged)
    Q_PROPERTY(bool reverse MEMBER m_reverse NOTIFY infoChanged)
    Q_PROPERTY(QQmlListProperty<AnimationEffect> effects READ effectList NOTIFY infoChanged)
    Q_CLASSINFO("DefaultProperty", "effects")

public:
    enum class AnimationTrigger { OnPageLoad };
    Q_ENUM(AnimationTrigger)

    using EffectsBuilder = std::function<QList<AnimationEffect *>(QObject *parent)>;

    explicit AnimationInfo(QObject *parent = nullptr)
        : QObject(parent) {}
    AnimationInfo(EffectsBuilder effectsBuilder, bool loop, bool reverse, QObject *parent = nullptr);

    const QList<AnimationEffect *> &effects();
    bool loop() const { return m_loop; }
    bool reverse() const { return m_reverse; }
    // When the last effect ends, in ms.
    int duration();

signals:
    void infoChanged();

private:
    QQmlListProperty<AnimationEffect> effectList();

    AnimationTrigger m_trigger = AnimationTrigger::OnPageLoad;
    bool m_applyInitialState = true;
    bool m_loop = false;
    bool m_reverse = false;
    EffectsBuilder m_effectsBuilder;
    QList<AnimationEffect *> m_effects;
};

// What an entry animation draws at a moment: the view plays elapsed from 0 to duration (and
// back, for reverse) and applies these values to its element. At elapsed 0 they are the begin
// values, so an element shows them from its first frame.
class PageLoadAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnimationInfo *info READ info WRITE setInfo NOTIFY framesChanged)
    Q_PROPERTY(QSizeF itemSize MEMBER m_itemSize NOTIFY framesChanged)
    Q_PROPERTY(int elapsed MEMBER m_elapsed NOTIFY framesChanged)
    // False where drawing an element mirrored or scaled far down crashes (Qt 6.4's software
    // renderer): a scale that starts flipped then shows nothing until it has grown to a third.
    Q_PROPERTY(bool drawsSmallScales MEMBER m_drawsSmallScales NOTIFY framesChanged)
    Q_PROPERTY(int duration READ duration NOTIFY framesChanged)
    Q_PROPERTY(double opacity READ opacity NOTIFY framesChanged)
    Q_PROPERTY(QMatrix4x4 transform READ transform NOTIFY framesChanged)

public:
    using QObject::QObject;

    AnimationInfo *info() const { return m_info; }
    void setInfo(AnimationInfo *info);
    int duration() const { return m_info ? m_info->duration() : 0; }

    // Visibility and fade together, and nothing while a scale collapses the element; an invisible
    // element keeps its space.
    double opacity() const;
    // Move, scale about the centre and tilt about the centre, in the order of the effects.
    QMatrix4x4 transform() const;

signals:
    void framesChanged();

private:
    bool hides(QPointF scale) const;

    QPointer<AnimationInfo> m_info;
    QSizeF m_itemSize;
    int m_elapsed = 0;
    bool m_drawsSmallScales = true;
};

// The perspective tilt by angles (x, y) in radians, about the origin.
QMatrix4x4 tiltMatrix(QPointF angles);
