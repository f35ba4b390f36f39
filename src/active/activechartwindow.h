#pragma once

#include <QWidget>

class QLabel;
class TForm1;
namespace charts {
class DepthChart;
}

// The inspired pO2 of the active calculator over the whole depth range, with its dosage flow and
// gas, for the lowest and the highest O2 consumption; the tolerated band shaded and the depths
// where both curves stay inside it written out. Follows every change in the calculator.
class ActiveChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit ActiveChartWindow(TForm1& calculator);

    charts::DepthChart* chart() const { return m_chart; }
    QString summary() const;

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm1& m_calculator;
    charts::DepthChart* m_chart;
    QLabel* m_summary;
};
