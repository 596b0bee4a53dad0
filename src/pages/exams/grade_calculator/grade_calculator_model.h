#pragma once

#include "shell/page_model.h"

#include <QColor>
#include <QVariantList>

#include <optional>

// The grade calculator sheet: the grade the next exam needs for a desired average, from the
// course's three figures. Only its controls calculate; typing does not.
class GradeCalculatorModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double average MEMBER m_average NOTIFY changed)
    Q_PROPERTY(double averageCounter MEMBER m_averageCounter NOTIFY changed)
    Q_PROPERTY(double weightAverage MEMBER m_weightAverage NOTIFY changed)
    Q_PROPERTY(QString desiredAverage READ desiredAverage WRITE setDesiredAverage NOTIFY changed)
    Q_PROPERTY(QString nextWeight READ nextWeight WRITE setNextWeight NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY changed)
    Q_PROPERTY(QColor hintColor READ hintColor NOTIFY changed)
    // Each a map of "text" with its "color" and "fill".
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)

public:
    explicit GradeCalculatorModel(QObject *parent = nullptr);

    void setFigures(double average, double averageCounter, double weightAverage);
    QString desiredAverage() const { return m_desiredAverage; }
    // Typed text the number filter refuses leaves the field as it was; deleting always edits it.
    void setDesiredAverage(const QString &text);
    QString nextWeight() const { return m_nextWeight; }
    void setNextWeight(const QString &text);
    // The last result, or "--" before the first or for an empty one.
    QString resultText() const;
    bool hintVisible() const;
    QColor hintColor() const;
    QVariantList presets() const;

    Q_INVOKABLE void calculateTapped();
    Q_INVOKABLE void presetTapped(int index);
    Q_INVOKABLE void desiredSubmitted();
    Q_INVOKABLE void weightSubmitted();
    Q_INVOKABLE void close(int entryId);

private:
    void calculate();

    double m_average = 0;
    double m_averageCounter = 0;
    double m_weightAverage = 0;
    QString m_desiredAverage;
    QString m_nextWeight = QStringLiteral("1.0");
    std::optional<QString> m_result;
    bool m_isFirstRun = true;
};
