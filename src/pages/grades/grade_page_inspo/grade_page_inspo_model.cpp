/*
 * Supplies a fixed sample grades page to QML as QVariant maps: a three-figure summary, three
 * semester names and five sample courses, each course built from a SampleCourse by course().
 * Nothing is read or stored; every call builds the same lists anew.
 */
#include "grade_page_inspo_model.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb green = 0xFF10B981;
constexpr QRgb white = 0xFFFFFFFF;

// Colors are wrapped in QColor so QML receives a color value instead of a raw ARGB number.
QVariantMap figure(const QString &label, const QString &value, QRgb color) {
    return {{u"label"_s, label}, {u"value"_s, value}, {u"color"_s, QColor::fromRgba(color)}};
}

struct SampleCourse {
    QString name;
    QString code;
    QString teacher;
    QString grade;
    QRgb gradeColor;
    QString weight;
    QString plusPoints;
    QString exams;
    QString average;
};

QVariantMap course(const SampleCourse &sample) {
    // The subtitle joins the code and the teacher, for example "CS 4820 • Prof. Hartmann".
    QVariantMap course{{u"name"_s, sample.name},
                       {u"subtitle"_s, sample.code + u" • Prof. "_s + sample.teacher},
                       {u"grade"_s, sample.grade},
                       {u"gradeColor"_s, QColor::fromRgba(sample.gradeColor)}};
    // An empty grade marks a course without results. Such a course gets an empty figure list, and
    // its zero gradeColor becomes a fully transparent color.
    if (!sample.grade.isEmpty())
        course.insert(u"figures"_s, QVariantList{figure(u"Weight"_s, sample.weight, white),
                                                 figure(u"Plus Points"_s, sample.plusPoints, green),
                                                 figure(u"Exams"_s, sample.exams, white),
                                                 figure(u"Average"_s, sample.average, sample.gradeColor)});
    else
        course.insert(u"figures"_s, QVariantList{});
    return course;
}

} // namespace

GradePageInspoModel::GradePageInspoModel(QObject *parent)
    : PageModel(u"GradePageInspoWidget"_s, u"gradePageInspo"_s, parent)
    , m_semesterDropDownController(new ChoiceFieldController(std::nullopt, this)) {}

QStringList GradePageInspoModel::semesterOptions() const {
    return {u"Fall 2024"_s, u"Spring 2024"_s, u"Fall 2023"_s};
}

QVariantList GradePageInspoModel::summary() const {
    return {figure(u"GPA"_s, u"3.85"_s, 0xFFCE035F), figure(u"Plus Points"_s, u"+12"_s, green),
            figure(u"Credits"_s, u"18"_s, 0xFFEF4444)};
}

QVariantList GradePageInspoModel::courses() const {
    const QList<SampleCourse> samples{
        {u"Advanced Algorithms"_s, u"CS 4820"_s, u"Hartmann"_s, u"A"_s, green, u"4 Credits"_s, u"+3"_s,
         u"3/4"_s, u"92.5%"_s},
        {u"Database Systems"_s, u"CS 4320"_s, u"Lindqvist"_s, u"B+"_s, 0xFF3B82F6, u"3 Credits"_s, u"+2"_s,
         u"2/3"_s, u"87.3%"_s},
        {u"Software Engineering"_s, u"CS 4910"_s, u"Okafor"_s, u"A-"_s, green, u"4 Credits"_s, u"+4"_s,
         u"4/4"_s, u"89.7%"_s},
        {u"Machine Learning"_s, u"CS 4780"_s, u"Moreau"_s, u"B"_s, 0xFFF59E0B, u"3 Credits"_s, u"+1"_s,
         u"2/3"_s, u"83.2%"_s},
        {u"Computer Networks"_s, u"CS 4450"_s, u"Castillo"_s, {}, 0, {}, {}, {}, {}},
    };
    QVariantList courses;
    for (const SampleCourse &sample : samples)
        courses.append(course(sample));
    return courses;
}
