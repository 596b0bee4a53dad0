/*
 * Gives the view one fixed sample semester: each getter builds its value anew from literals, so
 * nothing is read or stored and every property stays constant.
 */
#include "semester_new2_model.h"

#include <QColor>

using namespace Qt::StringLiterals;

SemesterNew2Model::SemesterNew2Model(QObject *parent)
    : PageModel(u"SemesterNew2Widget"_s, u"SemesterNew2"_s, parent) {}

QString SemesterNew2Model::name() const {
    return u"Fall 2024"_s;
}

QString SemesterNew2Model::period() const {
    return u"September 2024 - December 2024"_s;
}

QVariantList SemesterNew2Model::badges() const {
    // QColor::fromRgba reads the top byte of each constant as alpha, so a badge whose constant
    // starts below 0xFF is drawn partly see-through.
    const auto badge = [](const QString &text, QRgb color) {
        return QVariantMap{{u"text"_s, text}, {u"color"_s, QColor::fromRgba(color)}};
    };
    return {badge(u"Aktiv"_s, 0x4CCE035F), badge(u"Completed"_s, 0xFF39D2C0),
            badge(u"Jahrespromotion"_s, 0x7FC96F46)};
}

QVariantList SemesterNew2Model::figures() const {
    // Values are already text, so the view shows them exactly as written, with no number
    // formatting.
    const auto figure = [](const QString &label, const QString &value) {
        return QVariantMap{{u"label"_s, label}, {u"value"_s, value}};
    };
    return {figure(u"Kurse"_s, u"12"_s), figure(u"Plus Punkte"_s, u"6.5"_s),
            figure(u"Durchschnitt"_s, u"4.65"_s)};
}
