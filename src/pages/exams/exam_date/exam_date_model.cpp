/*
 * Keeps the day the calendar reports and closes the sheet's router entry with it on Done, or with
 * no value on Close.
 */
#include "exam_date_model.h"

#include "vantor/nav/vt_router.h"
#include "vantor/vantor_util.h"

using namespace Qt::StringLiterals;

ExamDateModel::ExamDateModel(QObject *parent)
    : PageModel(u"ExamDateWidget"_s, QString(), parent) {}

void ExamDateModel::chooseRange(const QDateTime &start, const QDateTime &) {
    // An invalid start is ignored, so the day chosen before it stays.
    if (!start.isValid())
        return;
    m_selectedStart = start;
    emit changed();
}

QString ExamDateModel::doneResult() const {
    return dateTimeFormat(m_selectedStart);
}

void ExamDateModel::done(int entryId) {
    log(u"EXAM_DATE_COMP_DONE_BTN_ON_TAP"_s);
    log(u"Button_bottom_sheet"_s);
    context().router->closeEntry(entryId, doneResult());
}

void ExamDateModel::close(int entryId) {
    log(u"EXAM_DATE_COMP_CLOSE_BTN_ON_TAP"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    // The empty QVariant tells whoever opened the sheet that no day was chosen.
    context().router->closeEntry(entryId, QVariant());
}
