/*
 * Turns the stored semester list into cards for QML. semesterCard reads one record's name, status
 * badges and three figures. SemesterCardsModel holds the cards and shows them through the name,
 * badges and figures roles. SemesterSearchFilter sits on top and keeps the rows whose name matches
 * the search text. setSemesters rebuilds every card from the list and hands them to replaceRows,
 * which compares old and new cards by equality.
 */
#include "semester_cards_model.h"

#include "custom_code/functions/json_list_functions.h"
#include "pages/shared/record_fields.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QVariantMap badge(const QString &text, QRgb color) {
    return {{u"text"_s, text}, {u"color"_s, QColor::fromRgba(color)}};
}

QVariantMap figure(const QString &label, const QString &value, QRgb color = 0xFFFFFFFF) {
    return {{u"label"_s, label}, {u"value"_s, value}, {u"color"_s, QColor::fromRgba(color)}};
}

} // namespace

SemesterCard semesterCard(const Json &record) {
    SemesterCard card;
    // The whole record is kept so a tapped card can pass it on to the next page.
    card.record = record;
    card.name = figureText(record, {"info", "periodName"});
    // Any value but null marks the current semester here, not only the flag true.
    card.current = presenceFlag(record, {"info", "isCurrent"});
    // Every card gets exactly one status badge, either active or completed.
    card.badges.append(card.current ? badge(u"Aktiv"_s, 0x4CCE035F) : badge(u"Completed"_s, 0xFF39D2C0));
    // A full-year semester gets a second badge after the status badge.
    if (recordFlag(record, {"info", "isFullYear"}))
        card.badges.append(badge(u"Jahrespromotion"_s, 0x7FC96F46));
    // Only plus points take a colour from a flag; the other two figures use figure's default
    // colour.
    card.figures = {
        figure(u"Fächer"_s, figureText(record, {"info", "averageCounter"})),
        figure(u"Plus Punkte"_s, figureText(record, {"info", "plusPoints"}),
               presenceColor(presenceFlag(record, {"info", "isPlusPointsPositive"}))),
        figure(u"Durchschnitt"_s, figureText(record, {"info", "average"})),
    };
    return card;
}

int SemesterCardsModel::rowCount(const QModelIndex &parent) const {
    // A flat list: any valid parent has no rows.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant SemesterCardsModel::data(const QModelIndex &index, int role) const {
    // Invalid or foreign indexes and unknown roles give an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SemesterCard &card = m_cards.at(index.row());
    switch (role) {
    case NameRole:
        return card.name;
    case BadgesRole:
        return card.badges;
    case FiguresRole:
        return card.figures;
    default:
        return {};
    }
}

QHash<int, QByteArray> SemesterCardsModel::roleNames() const {
    return {{NameRole, "name"}, {BadgesRole, "badges"}, {FiguresRole, "figures"}};
}

void SemesterCardsModel::setSemesters(const Json &semesters) {
    QList<SemesterCard> cards;
    // A non-array such as null or an object gives no cards, which clears the list.
    if (semesters.is_array())
        for (const Json &record : semesters)
            cards.append(semesterCard(record));
    replaceRows(m_cards, std::move(cards), std::equal_to<SemesterCard>());
}

void SemesterSearchFilter::setSearchText(const QString &text) {
    // Unchanged text skips the refilter.
    if (text == m_searchText)
        return;
    m_searchText = text;
    invalidateRowsFilter();
}

bool SemesterSearchFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    const QModelIndex card = sourceModel()->index(sourceRow, 0, sourceParent);
    // The name is read through the source's NameRole, so the filter matches what the card shows.
    return showSearchResult(m_searchText, card.data(SemesterCardsModel::NameRole).toString());
}
