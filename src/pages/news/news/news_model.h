#pragma once

#include "actions/shared_load.h"
#include "news_entries_model.h"
#include "shell/page_model.h"
#include "vantor/kit/choice_controllers.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The school news: the stored entries at once, loaded afresh once after the first frame, narrowed
// by a search in the titles and a chosen place.
class NewsModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(ChipsFieldController *chipsController READ chipsController CONSTANT)
    Q_PROPERTY(QStringList places READ places NOTIFY viewChanged)
    Q_PROPERTY(bool hasNews READ hasNews NOTIFY viewChanged)
    Q_PROPERTY(NewsFilterModel *entries READ entries CONSTANT)

public:
    explicit NewsModel(QObject *parent = nullptr);

    // The load: one request, on failure one renewal and one repeat.
    QCoro::Task<LoadOutcome> loadNews();

    QString searchText() const { return m_searchText; }
    // The list follows the text once it has rested for 500 ms (or at the next other change).
    void setSearchText(const QString &text);
    ChipsFieldController *chipsController() const { return m_chipsController; }
    // The first chosen place; none while no place is chosen.
    std::optional<QString> choiceChipsValue() const;
    void setChoiceChipsValue(const std::optional<QString> &place);
    // A chip was tapped: the chosen place filters the list.
    Q_INVOKABLE void choiceChipsChanged();

    // The labels of the place chips.
    QStringList places() const { return m_places; }
    // False while nothing is stored: the empty card shows.
    bool hasNews() const { return m_hasNews; }
    NewsFilterModel *entries() const { return m_filter; }

signals:
    void searchTextChanged();
    void viewChanged();

protected:
    void contextSet() override;
    void pageStarted() override;

private:
    SharedLoad newsLoad();
    // Brings the list, the chips and the filter in line with the store and the current search.
    void rebuild();

    QString m_searchText;
    QTimer m_searchDebounce;
    ChipsFieldController *m_chipsController;
    QStringList m_places;
    bool m_hasNews = false;
    bool m_started = false;
    NewsEntriesModel *m_source;
    NewsFilterModel *m_filter;
    LoadSerial m_loadSerial = std::make_shared<quint64>(0);
};
