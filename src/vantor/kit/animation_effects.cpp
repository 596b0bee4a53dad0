/*
 * Turns elapsed ms into eased progress. A duration of zero or less jumps straight to 1.
 */
#include "animation_effects.h"

double AnimationEffect::progressAt(int elapsed) const {
    if (elapsed < m_delay)
        return 0;
    if (elapsed >= endTime() || m_duration <= 0)
        return 1;
    return QEasingCurve(QEasingCurve::Type(m_curve)).valueForProgress(double(elapsed - m_delay) / m_duration);
}
