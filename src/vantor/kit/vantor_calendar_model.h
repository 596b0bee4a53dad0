#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The state and the days of the month calendar: one entry per day cell, weeks from Sunday, as
// many weeks as the focused month needs (four to six). The look of each cell is decided here
// from the styles the view hands over, so the rules can be checked without a view.
class VantorCalendarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime initialDate READ initialDate WRITE setInitialDate NOTIFY initialDateChanged)
    Q_PROPERTY(QDateTime focusedDay READ focusedDay NOTIFY focusedDayChanged)
    Q_PROPERTY(QDateTime selectedDay READ selectedDay NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime rangeStart READ rangeStart NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime rangeEnd READ rangeEnd NOTIFY selectionChanged)
    Q_PROPERTY(QString title READ title NOTIFY focusedDayChanged)
    Q_PROPERTY(int weekCount READ weekCount NOTIFY focusedDayChanged)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor dateColor MEMBER m_dateColor NOTIFY lookChanged)
    Q_PROPERTY(QFont dateFont MEMBER m_dateFont NOTIFY lookChanged)
    Q_PROPERTY(QColor inactiveDateColor MEMBER m_inactiveDateColor NOTIFY lookChanged)
    Q_PROPERTY(QFont inactiveDateFont MEMBER m_inactiveDateFont NOTIFY lookChanged)
    Q_PROPERTY(QColor selectedDateColor MEMBER m_selectedDateColor NOTIFY lookChanged)
    Q_PROPERTY(QFont selectedDateFont MEMBER m_selectedDateFont NOTIFY lookChanged)

public:
    enum Role { DayNumberRole = Qt::UserRole + 1, TextColorRole, TextFontRole, CircleColorRole };
    Q_ENUM(Role)

    using Clock = std::function<QDateTime()>;

    explicit VantorCalendarModel(QObject *parent = nullptr);

    // Tests fix "now"; the view keeps the system clock.
    void setClock(Clock clock);

    QDateTime initialDate() const { return m_initialDate; }
    // Read once: later values leave the calendar's state alone.
    void setInitialDate(const QDateTime &date);

    QDateTime focusedDay() const { return m_focusedDay; }
    QDateTime selectedDay() const { return m_selectedDay; }
    QDateTime rangeStart() const { return m_rangeStart; }
    QDateTime rangeEnd() const { return m_rangeEnd; }
    QString title() const;
    int weekCount() const;
    QStringList weekdayNames() const;
    QDate dateAt(int cell) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The view calls this after its first frame; only the first call reports.
    Q_INVOKABLE void reportInitialDay();
    Q_INVOKABLE void setSelectedDay(const QDateTime &day);
    Q_INVOKABLE void tapCell(int cell);
    Q_INVOKABLE void showToday();
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();

    static QDate firstDay() { return {1970, 1, 1}; }
    static QDate lastDay() { return {2100, 1, 1}; }

signals:
    void initialDateChanged();
    void focusedDayChanged();
    void selectionChanged();
    void lookChanged();
    // The chosen day as the range from its 00:00 to its 23:59:00.
    void change(const QDateTime &start, const QDateTime &end);

private:
    void focus(const QDateTime &day);
    QDate firstCellDate() const;
    void refreshCells();

    Clock m_clock;
    QDate m_today;
    QDateTime m_initialDate;
    QDateTime m_focusedDay;
    QDateTime m_selectedDay;
    QDateTime m_rangeStart;
    QDateTime m_rangeEnd;
    bool m_started = false;
    bool m_initialReported = false;

    QColor m_color{0xCE, 0x03, 0x5F};
    QColor m_dateColor{Qt::white};
    QFont m_dateFont;
    QColor m_inactiveDateColor{0x9E, 0x9E, 0x9E};
    QFont m_inactiveDateFont;
    QColor m_selectedDateColor{0xFA, 0xFA, 0xFA};
    QFont m_selectedDateFont;
};
