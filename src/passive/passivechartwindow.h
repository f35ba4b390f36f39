#pragma once

#include <QWidget>

class QLabel;
class TForm2;
namespace charts {
class DepthChart;
}

// The inspired pO2 and O2 fraction of the passive calculator over the whole depth range, with the
// hypoxic and hyperoxic bands shaded and the depth band in between written out. Follows every
// change in the calculator.
class PassiveChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit PassiveChartWindow(TForm2& calculator);

    charts::DepthChart* chart() const { return m_chart; }
    QString summary() const;

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm2& m_calculator;
    charts::DepthChart* m_chart;
    QLabel* m_summary;
};
