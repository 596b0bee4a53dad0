#pragma once

#include "vantor_tab_controller.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// The tabs of a button tab bar and how chosen each one looks. It follows its tab controller:
// on a change of index the new tab fades in and the one chosen just before fades out over 200 ms.
class VantorButtonTabBarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VantorTabController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QStringList tabs READ tabs WRITE setTabs NOTIFY tabsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY selectionChanged)
    Q_PROPERTY(int previousIndex READ previousIndex NOTIFY selectionChanged)
    Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor NOTIFY lookChanged)
    Q_PROPERTY(QColor unselectedBackgroundColor MEMBER m_unselectedBackgroundColor NOTIFY lookChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY lookChanged)
    Q_PROPERTY(QColor unselectedLabelColor MEMBER m_unselectedLabelColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY lookChanged)
    Q_PROPERTY(QColor unselectedBorderColor MEMBER m_unselectedBorderColor NOTIFY lookChanged)
    Q_PROPERTY(QFont labelFont MEMBER m_labelFont NOTIFY lookChanged)
    Q_PROPERTY(QFont unselectedLabelFont MEMBER m_unselectedLabelFont NOTIFY lookChanged)

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        SelectionRole,
        FillColorRole,
        LabelColorRole,
        BorderColorRole,
        LabelFontRole
    };
    Q_ENUM(Role)

    explicit VantorButtonTabBarModel(QObject *parent = nullptr);

    VantorTabController *controller() const { return m_controller; }
    void setController(VantorTabController *controller);
    QStringList tabs() const { return m_tabs; }
    void setTabs(const QStringList &tabs);
    int currentIndex() const { return m_currentIndex; }
    int previousIndex() const { return m_previousIndex; }
    // How chosen a tab looks, from 0 (not at all) to 1 (fully).
    qreal selection(int tab) const;
    QVariantAnimation *animation() { return &m_animation; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A tap on a tab: moves the controller there and tells `tapped`.
    Q_INVOKABLE void tap(int index);

signals:
    void controllerChanged();
    void tabsChanged();
    void selectionChanged();
    void lookChanged();
    void tapped(int index);

private:
    void followController();
    void refreshLooks();

    QPointer<VantorTabController> m_controller;
    QStringList m_tabs;
    int m_currentIndex = 0;
    int m_previousIndex = -1;
    QVariantAnimation m_animation;

    QColor m_backgroundColor{0xCE, 0x03, 0x5F, 0x4C};
    QColor m_unselectedBackgroundColor{0x14, 0x18, 0x1B};
    QColor m_labelColor{Qt::white};
    QColor m_unselectedLabelColor{0x95, 0xA1, 0xAC};
    QColor m_borderColor{Qt::transparent};
    QColor m_unselectedBorderColor{Qt::transparent};
    QFont m_labelFont;
    QFont m_unselectedLabelFont;
};
