#include "charts/chartwindow.h"

#include "charts/depthchart.h"
#include "forms/fonts.h"
#include "forms/form.h"

#include <QLabel>
#include <QVBoxLayout>

namespace charts {

ChartWindow::ChartWindow(forms::Form& calculator, const QString& objectName, const QString& title, bool withPercentAxis)
    : QWidget(&calculator, Qt::Window), m_chart(new DepthChart(withPercentAxis, this)), m_summary(new QLabel(this))
{
    setObjectName(objectName);
    setWindowTitle(title);
    resize(760, 540);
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

void ChartWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    redraw();
}

} // namespace charts
