#pragma once

#include "backend/api_requests/api_manager.h"
#include "course_pair_rows_model.h"
#include "shell/page_model.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class PendingAction;

// The compatibility dialog of a refused full-year pairing: one row per mismatching course pair,
// the latest record each row reported, and the check of those records with the backend. A passed
// check closes the dialog with the records as its result (JSON text); "Abbrechen" closes it with
// none.
class FullYearCoursesEditModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int entryId MEMBER m_entryId NOTIFY changed)
    // The refusal's mismatching pairs as JSON text; anything but a list gives no rows.
    Q_PROPERTY(QString mismatches READ mismatchesText WRITE setMismatchesText NOTIFY changed)
    Q_PROPERTY(QString semester1Name MEMBER m_semester1Name NOTIFY changed)
    Q_PROPERTY(QString semester2Name MEMBER m_semester2Name NOTIFY changed)
    Q_PROPERTY(CoursePairRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool writeDenied READ writeDenied NOTIFY changed)

public:
    explicit FullYearCoursesEditModel(QObject *parent = nullptr);

    void setEntryId(int entryId) { m_entryId = entryId; }
    QString mismatchesText() const;
    void setMismatchesText(const QString &text);
    void setSemesterNames(const QString &semester1Name, const QString &semester2Name);
    CoursePairRowsModel *rows() { return &m_rows; }
    // Parents only read: the check sends nothing.
    bool writeDenied() const;

    // One entry per pair: the pair as received until its row reports, then the row's record.
    const Json &courses() const { return m_courses; }
    const std::optional<ApiCallResponse> &checkResponse() const { return m_checkResponse; }
    // Replaces the entry at index with what update makes of it and gives the new entry.
    Json updateCoursePropertiesAtIndex(int index, const std::function<Json(const Json &)> &update);

    // After the dialog's first frame: takes the pairs as received, then each row reports.
    Q_INVOKABLE void firstFrameShown();
    // "Kompatibilität prüfen".
    Q_INVOKABLE PendingAction *checkCompatibility();
    QCoro::Task<> checkAction();
    // "Abbrechen".
    Q_INVOKABLE void cancel();

protected:
    void contextSet() override;
    void pageStarted() override;

private:
    void loadMismatchPairs();
    void onPairChanged(int index, const Json &record);

    int m_entryId = 0;
    Json m_mismatches;
    QString m_semester1Name;
    QString m_semester2Name;
    CoursePairRowsModel m_rows;
    Json m_courses = Json::array();
    bool m_loaded = false;
    bool m_checking = false;
    std::optional<ApiCallResponse> m_checkResponse;
};
