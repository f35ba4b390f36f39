#include "charts/chartwindow.h"

#include "charts/chartplacement.h"
#include "charts/depthchart.h"
#include "core/numbertext.h"
#include "forms/fonts.h"
#include "forms/form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace charts {

ChartWindow::ChartWindow(forms::Form& calculator, const QString& objectName, const QString& title, bool withPercentAxis)
    : QWidget(&calculator, Qt::Window), m_calculator(calculator), m_chart(new DepthChart(withPercentAxis, this)),
      m_summary(new QLabel(this))
{
    calculator.installEventFilter(this);
    setObjectName(objectName);
    setWindowTitle(title);
    setFont(forms::windowFont()); // as the calculators, whatever the application's font
    resize(760, 540);
    // Down to this size every legend entry, axis number and axis title shows in full.
    setMinimumSize(660, 440);
    m_summary->setObjectName(QStringLiteral("Band"));
    m_summary->setWordWrap(true);
    m_summary->setFont(forms::makeFont(forms::Face::SansSerif, 13, forms::Style::Bold));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_summary);
    connect(&calculator, &forms::Form::modelChanged, this, &ChartWindow::refresh);
}

QString ChartWindow::summary() const { return m_summary->text(); }

void ChartWindow::setSummary(const QString& text) { m_summary->setText(text); }

std::string ChartWindow::separatorText() { return QString(core::decimalSeparator()).toStdString(); }

void ChartWindow::refresh()
{
    if (isVisible())
        redraw();
}

void ChartWindow::placeBesideCalculator()
{
    // Until it is framed this window's frame is taken to be as wide as the calculator's: the window
    // manager draws both.
    const QRect calculatorFrame = m_calculator.frameGeometry();
    const QMargins margins = forms::Form::frameMargins(this);
    QScreen* screen = QGuiApplication::screenAt(calculatorFrame.center());
    if (!screen)
        screen = m_calculator.screen();
    if (!screen)
        return;
    std::vector<QRect> results;
    for (const QWidget* result : m_calculator.resultControls())
        if (result->isVisible())
            results.emplace_back(result->mapToGlobal(QPoint(0, 0)), result->size());
    const ChartPlacement place = chartPlacement(calculatorFrame, size().grownBy(margins),
                                                minimumSize().grownBy(margins), screen->availableGeometry(), results);
    if (place.calculator != calculatorFrame.topLeft())
        m_calculator.move(place.calculator); // framed: the position is the frame's
    resize(place.chart.size().shrunkBy(margins));
    move(place.chart.topLeft());
}

void ChartWindow::setVisible(bool visible)
{
    if (visible && !m_placed) {
        m_placed = true; // later it opens where the user left it
        placeBesideCalculator();
    }
    QWidget::setVisible(visible);
}

void ChartWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        forms::Form::keepOnScreen(this);
        forms::Form::keepFramedOnScreen(this);
    }
    QWidget::showEvent(event);
    redraw();
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden by the program, not minimized by the window system.
    if (watched == &m_calculator && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    return QWidget::eventFilter(watched, event);
}

} // namespace charts
