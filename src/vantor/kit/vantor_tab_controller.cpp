/*
 * Holds a tab count and the chosen index, keeping the index within 0..length-1 whenever length is
 * positive, and emits indexChanged only on real moves.
 */
#include "vantor_tab_controller.h"

#include <algorithm>

VantorTabController::VantorTabController(int length, int initialIndex, QObject *parent)
    : QObject(parent)
    , m_length(std::max(length, 0))
    , m_index(m_length > 0 ? std::clamp(initialIndex, 0, m_length - 1) : 0) {}

void VantorTabController::setLength(int length) {
    length = std::max(length, 0);
    if (length == m_length)
        return;
    m_length = length;
    emit lengthChanged();
    // Shrinking below the index moves it to the last tab; at length 0 the index is left as it is.
    if (m_index >= m_length && m_length > 0)
        setIndex(m_length - 1);
}

void VantorTabController::setIndex(int index) {
    if (index < 0 || index >= m_length || index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}
