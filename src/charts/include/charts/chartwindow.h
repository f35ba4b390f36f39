#pragma once

#include "core/bandsentence.h"
#include "core/depthprofile.h"
#include "core/shownresults.h"

#include <QWidget>

#include <optional>
#include <string>

class QLabel;

namespace forms {
class Form;
}

namespace charts {

class DepthChart;

// A calculator's chart window: the chart over depth and a sentence below it. It belongs to its
// calculator window and redraws after each change the calculator announces, while it is shown;
// a closed one catches up when shown again. When the calculator is hidden (its "Beenden"), the
// chart is hidden with it; it comes back with "Diagramm", not by itself.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow(forms::Form& calculator, const QString& objectName, const QString& title, bool withPercentAxis);

    DepthChart* chart() const { return m_chart; }
    QString summary() const;

    // Redraws from the calculator's model, if the window is shown.
    void refresh();

    // The first time, placed before the window system makes the window (see forms::Form::setVisible).
    void setVisible(bool visible) override;

protected:
    virtual void redraw() = 0;
    void setSummary(const QString& text);
    // Draws a calculator's depth profile (draw) with the core's sentence below it. Of results that are
    // not current no curve is drawn (the model's inputs may be half new), and the sentence says why.
    template <class Profile, class Draw>
    void showProfile(Profile profile, const std::optional<core::NotCurrent>& notCurrent, Draw draw)
    {
        if (notCurrent)
            core::dropCurves(profile);
        draw(*chart(), profile);
        setSummary(QString::fromStdString(core::u8::chartSentence(
            profile, notCurrent ? std::optional<std::string>(notCurrent->cause.toStdString()) : std::nullopt,
            separatorText())));
    }
    static std::string separatorText();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBesideCalculator();

    forms::Form& m_calculator;
    bool m_placed = false;
    DepthChart* m_chart;
    QLabel* m_summary;
};

} // namespace charts
