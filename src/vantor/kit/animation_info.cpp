/*
 * Holds an entry animation's effects and works out the opacity and 4x4 transform an element draws
 * with at a given elapsed time. AnimationInfo builds its effects from the builder on the first
 * call to effects(). PageLoadAnimation reads them through a guarded pointer and folds them in list
 * order. Any change to an effect raises infoChanged, which PageLoadAnimation passes on as
 * framesChanged.
 */
#include "animation_info.h"

#include <cmath>

AnimationInfo::AnimationInfo(EffectsBuilder effectsBuilder, bool loop, bool reverse, QObject *parent)
    : QObject(parent)
    , m_loop(loop)
    , m_reverse(reverse)
    , m_effectsBuilder(std::move(effectsBuilder)) {}

const QList<AnimationEffect *> &AnimationInfo::effects() {
    if (m_effectsBuilder) {
        // std::exchange empties the builder before calling it, so the builder runs at most once.
        // It receives this info as the parent.
        m_effects = std::exchange(m_effectsBuilder, nullptr)(this);
        for (AnimationEffect *effect : std::as_const(m_effects))
            connect(effect, &AnimationEffect::effectChanged, this, &AnimationInfo::infoChanged);
    }
    return m_effects;
}

int AnimationInfo::duration() {
    int end = 0;
    // Example: effects ending at 100+300 and 0+200 give 400. No effects give 0.
    for (const AnimationEffect *effect : effects())
        end = std::max(end, effect->endTime());
    return end;
}

QQmlListProperty<AnimationEffect> AnimationInfo::effectList() {
    // Builds the effects first, or QML would be handed a list that is still empty.
    effects();
    return {this, &m_effects};
}

void PageLoadAnimation::setInfo(AnimationInfo *info) {
    if (info == m_info)
        return;
    if (m_info)
        disconnect(m_info, nullptr, this, nullptr);
    m_info = info;
    if (m_info)
        connect(m_info, &AnimationInfo::infoChanged, this, &PageLoadAnimation::framesChanged);
    emit framesChanged();
}

namespace {

bool below(QPointF scale, double smallest) {
    return scale.x() < smallest || scale.y() < smallest;
}

// Uses magnitudes, so a flipped scale near zero, such as (-0.005, 1), also counts as collapsed.
bool collapsed(QPointF scale) {
    return below(QPointF(std::abs(scale.x()), std::abs(scale.y())), 0.01);
}

} // namespace

double PageLoadAnimation::opacity() const {
    double opacity = 1;
    if (!m_info)
        return opacity;
    for (const AnimationEffect *effect : m_info->effects()) {
        // Visibility sets 0 until its end, and fades multiply: fades at 0.5 and 0.8 give 0.4. Once
        // 0 has been set, later fades keep it at 0.
        if (qobject_cast<const VisibilityEffect *>(effect) && m_elapsed < effect->endTime())
            opacity = 0;
        else if (const auto *fade = qobject_cast<const FadeEffect *>(effect))
            opacity *= fade->valueAt(m_elapsed);
        else if (const auto *scale = qobject_cast<const ScaleEffect *>(effect);
                 scale && hides(scale->valueAt(m_elapsed)))
            opacity = 0;
    }
    return opacity;
}

bool PageLoadAnimation::hides(QPointF scale) const {
    // With drawsSmallScales false, (0.2, 1) and (-0.5, 1) hide the element. With it true, only a
    // magnitude under 0.01 does.
    return collapsed(scale) || (!m_drawsSmallScales && below(scale, 0.3));
}

QMatrix4x4 PageLoadAnimation::transform() const {
    QMatrix4x4 result;
    if (!m_info)
        return result;
    const QPointF centre(m_itemSize.width() / 2, m_itemSize.height() / 2);
    for (const AnimationEffect *effect : m_info->effects()) {
        const auto *pair = qobject_cast<const PairEffect *>(effect);
        if (!pair)
            continue;
        const QPointF value = pair->valueAt(m_elapsed);
        QMatrix4x4 step;
        if (qobject_cast<const MoveEffect *>(pair)) {
            step.translate(float(value.x()), float(value.y()));
        } else {
            // Moving to the centre, applying the effect and moving back makes scale and tilt pivot
            // about the element's centre rather than its corner.
            step.translate(float(centre.x()), float(centre.y()));
            if (qobject_cast<const ScaleEffect *>(pair))
                step.scale(float(value.x()), float(value.y()));
            else
                step *= tiltMatrix(value);
            step.translate(float(-centre.x()), float(-centre.y()));
        }
        // Multiplying on the left applies each later effect after the earlier ones, so effects act
        // on points in list order.
        result = step * result;
    }
    return result;
}

QMatrix4x4 tiltMatrix(QPointF angles) {
    QMatrix4x4 matrix;
    // Adds perspective: w becomes 1 + 0.001·z, so points pushed toward larger z are divided down
    // and drawn smaller.
    matrix(3, 2) = 0.001F;
    const auto x = float(angles.x());
    const auto y = float(angles.y());
    const QMatrix4x4 rotateX(1, 0, 0, 0,                      //
                             0, std::cos(x), -std::sin(x), 0, //
                             0, std::sin(x), std::cos(x), 0,  //
                             0, 0, 0, 1);
    const QMatrix4x4 rotateY(std::cos(y), 0, std::sin(y), 0,  //
                             0, 1, 0, 0,                      //
                             -std::sin(y), 0, std::cos(y), 0, //
                             0, 0, 0, 1);
    // rotateY acts on a point first, then rotateX, then the perspective.
    return matrix * rotateX * rotateY;
}
