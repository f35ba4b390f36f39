#include "charts/chartwindow.h"

#include "charts/chartplacement.h"
#include "charts/depthchart.h"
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

void ChartWindow::refresh()
{
    if (isVisible())
        redraw();
}

void ChartWindow::placeBesideCalculator()
{
    // A frame is as wide around this window as around the calculator: the window manager draws both.
    const QRect calculatorFrame = m_calculator.frameGeometry();
    const QRect calculatorClient = m_calculator.geometry();
    const QSize margins(calculatorFrame.width() - calculatorClient.width(),
                        calculatorFrame.height() - calculatorClient.height());
    QScreen* screen = QGuiApplication::screenAt(calculatorFrame.center());
    if (!screen)
        screen = m_calculator.screen();
    if (!screen)
        return;
    std::vector<QRect> controls;
    for (const QWidget* control : m_calculator.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            controls.emplace_back(control->mapToGlobal(QPoint(0, 0)), control->size());
    move(chartPlace(calculatorFrame, size() + margins, screen->availableGeometry(), controls));
}

void ChartWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        if (!m_placed) {
            m_placed = true; // later it opens where the user left it
            placeBesideCalculator();
        }
        forms::Form::keepOnScreen(this);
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
