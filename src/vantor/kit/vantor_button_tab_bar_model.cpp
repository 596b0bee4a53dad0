/*
 * Exposes tab labels as a list model whose per-row look (fill, label and border colours, and font)
 * is blended between the unselected and selected styles by a selection weight. The weight comes
 * from one 0 to 1 animation: the controller's current tab gets the animation value, the previously
 * chosen tab gets one minus it, and every other tab gets 0. A controller index change, handled in
 * followController, rewinds and restarts the animation. Each animation frame and each style change
 * then re-emits the look roles through refreshLooks; tap only forwards to the controller, whose
 * indexChanged drives that same path.
 */
#include "vantor_button_tab_bar_model.h"

namespace {

// Blends each RGBA channel linearly in floating point, so t=0 gives from and t=1 gives to; for
// example, red 0.2 to 0.8 at t=0.25 gives 0.2+0.6*0.25=0.35.
QColor lerp(const QColor &from, const QColor &to, qreal t) {
    const auto channel = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

// Family and the other font attributes switch at the midpoint (from below t=0.5, to from there
// on), while pixel size and weight are interpolated and rounded.
QFont lerp(const QFont &from, const QFont &to, qreal t) {
    QFont font = t < 0.5 ? from : to;
    // Pixel size is blended only when both fonts set one; a point-sized font reports -1 here, so
    // the copied font keeps its own size.
    if (from.pixelSize() > 0 && to.pixelSize() > 0)
        font.setPixelSize(qRound(from.pixelSize() + (to.pixelSize() - from.pixelSize()) * t));
    // Weight is rounded to the nearest integer, e.g. 400 to 700 at t=0.5 gives 550.
    font.setWeight(QFont::Weight(qRound(int(from.weight()) + (int(to.weight()) - int(from.weight())) * t)));
    return font;
}

} // namespace

VantorButtonTabBarModel::VantorButtonTabBarModel(QObject *parent)
    : QAbstractListModel(parent) {
    m_animation.setDuration(200);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    // Parking the animation at its full duration leaves currentValue at the end value 1, so before
    // any index change the current tab reads fully selected.
    m_animation.setCurrentTime(200);
    // Every animation frame and every style property change re-emits the look roles for all rows.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, &VantorButtonTabBarModel::refreshLooks);
    connect(this, &VantorButtonTabBarModel::lookChanged, this, &VantorButtonTabBarModel::refreshLooks);
}

void VantorButtonTabBarModel::setController(VantorTabController *controller) {
    if (controller == m_controller)
        return;
    // Cuts every connection from the old controller so its index changes stop reaching this model.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        connect(m_controller, &VantorTabController::indexChanged, this,
                &VantorButtonTabBarModel::followController);
        // Takes the controller's index at once, without animating; the previous index and the
        // animation position stay as they were.
        m_currentIndex = m_controller->index();
        emit selectionChanged();
        refreshLooks();
    }
    emit controllerChanged();
}

// Growth or shrink is reported as rows inserted or removed at the end, and then every remaining
// row's text is marked changed because labels in place may differ; e.g. 3 tabs becoming 5 inserts
// rows 3 to 4, then marks rows 0 to 4.
void VantorButtonTabBarModel::setTabs(const QStringList &tabs) {
    const int before = int(m_tabs.size());
    const int after = int(tabs.size());
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_tabs = tabs;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_tabs = tabs;
        endRemoveRows();
    } else {
        m_tabs = tabs;
    }
    if (after > 0)
        emit dataChanged(index(0), index(after - 1), {TextRole});
    emit tabsChanged();
}

qreal VantorButtonTabBarModel::selection(int tab) const {
    const qreal value = m_animation.currentValue().toReal();
    if (tab == m_currentIndex)
        return value;
    if (tab == m_previousIndex)
        return 1.0 - value;
    return 0.0;
}

int VantorButtonTabBarModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_tabs.size());
}

QVariant VantorButtonTabBarModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qreal t = selection(index.row());
    switch (role) {
    case TextRole:
        return m_tabs.at(index.row());
    case SelectionRole:
        return t;
    case FillColorRole:
        return lerp(m_unselectedBackgroundColor, m_backgroundColor, t);
    case LabelColorRole:
        return lerp(m_unselectedLabelColor, m_labelColor, t);
    case BorderColorRole:
        return lerp(m_unselectedBorderColor, m_borderColor, t);
    case LabelFontRole:
        return lerp(m_unselectedLabelFont, m_labelFont, t);
    default:
        return {};
    }
}

QHash<int, QByteArray> VantorButtonTabBarModel::roleNames() const {
    return {{TextRole, "text"},
            {SelectionRole, "selection"},
            {FillColorRole, "fillColor"},
            {LabelColorRole, "labelColor"},
            {BorderColorRole, "borderColor"},
            {LabelFontRole, "labelFont"}};
}

// tapped is emitted even without a controller or for an out-of-range or unchanged index; the
// visual move comes only from the controller's indexChanged.
void VantorButtonTabBarModel::tap(int index) {
    if (m_controller)
        m_controller->animateTo(index);
    emit tapped(index);
}

// The old tab becomes the previous one and the animation is rewound to 0 before it starts, so the
// new tab fades in as the old one fades out; selectionChanged fires while the value is still 0.
void VantorButtonTabBarModel::followController() {
    if (m_controller->index() != m_currentIndex) {
        m_previousIndex = m_currentIndex;
        m_currentIndex = m_controller->index();
        m_animation.stop();
        m_animation.setCurrentTime(0);
        emit selectionChanged();
        m_animation.start();
    }
    // Looks are refreshed even when the index did not change.
    refreshLooks();
}

void VantorButtonTabBarModel::refreshLooks() {
    // No signal is sent for an empty list, because index(0) to index(-1) would be invalid.
    if (!m_tabs.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1),
                         {SelectionRole, FillColorRole, LabelColorRole, BorderColorRole, LabelFontRole});
}
