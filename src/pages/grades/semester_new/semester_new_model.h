#pragma once

#include "semester_cards_model.h"
#include "shell/page_model.h"

#include <QCoro/QCoroTask>

// The semester list: reloads the stored semesters when it opens, shows one card per semester,
// filters them by a search text and opens a semester's grades or its editor.
class SemesterNewModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SemesterSearchFilter *cards READ cards CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    explicit SemesterNewModel(QObject *parent = nullptr);

    SemesterSearchFilter *cards() const { return m_filter; }
    QString searchText() const { return m_filter->searchText(); }
    void setSearchText(const QString &text);

    // The load on opening: one reload, and after a failure one token renewal and one repeat.
    // True when a list was stored.
    QCoro::Task<bool> load();

    // Taps on the card and on its gear; row counts the shown cards.
    Q_INVOKABLE void openSemester(int row);
    Q_INVOKABLE void editSemester(int row);

signals:
    void searchTextChanged();

protected:
    void contextSet() override;
    void pageStarted() override;

private:
    void followStore();
    const SemesterCard *shownCard(int row) const;

    SemesterCardsModel *m_cardsModel;
    SemesterSearchFilter *m_filter;
};
