#include "shell/divesheet.h"

#include "core/numbertext.h"
#include "core/planfile.h"
#include "dive/diveprofilechart.h"
#include "dive/diveview.h"
#include "dive/divewindow.h"
#include "forms/fonts.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace shell {

namespace {

class DiveSheetTexts {
    Q_DECLARE_TR_FUNCTIONS(DiveSheet)
};

QFont sheetFont(int points, forms::Style style = forms::Style::Regular)
{
    return forms::makeFont(forms::Face::SansSerif, points, style);
}

constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
const QColor kRule(150, 150, 150);
const QColor kHeaderFill(232, 232, 232);
// A red value on screen: boxed on a light fill, readable when printed grey, and in bold.
const QColor kWarningFill(255, 200, 200);

struct Cell {
    QString text;
    bool warning = false;
};

struct Table {
    QStringList header;
    QList<double> weights;
    QList<QList<Cell>> rows;
};

// The dive laid out from the top of its first page down, page after page; only the page `drawn` is
// painted (none with -1), so that a dry run counts the pages.
class Flow {
public:
    Flow(QPainter& painter, const QRectF& area, const DivePageFrame& frame, int drawn)
        : m_painter(painter), m_area(area), m_frame(frame), m_drawn(drawn)
    {
        m_bottom = area.bottom() - frame.foot(painter, area, false) - 8;
        startPage();
    }

    int finish()
    {
        if (drawing())
            m_frame.foot(m_painter, m_area, true);
        return m_page + 1;
    }

    void title(const QString& text)
    {
        need(19 + 18);
        if (drawing()) {
            m_painter.setFont(sheetFont(11, forms::Style::Bold));
            m_painter.drawText(QRectF(m_area.left(), m_y, m_area.width(), 16), Qt::AlignLeft | Qt::AlignBottom, text);
        }
        m_y += 19;
    }

    void paragraph(const QString& text, const QFont& font, double after = 4)
    {
        m_painter.setFont(font);
        const double height =
            m_painter.boundingRect(QRectF(m_area.left(), 0, m_area.width(), 1e5), kWrap, text).height();
        need(height);
        if (drawing())
            m_painter.drawText(QRectF(m_area.left(), m_y, m_area.width(), height), kWrap, text);
        m_y += height + after;
    }

    void table(const Table& t)
    {
        const double total = std::accumulate(t.weights.begin(), t.weights.end(), 0.0);
        QList<double> lefts{m_area.left()};
        for (const double w : t.weights)
            lefts << lefts.back() + m_area.width() * w / total;
        const auto textArea = [&](int c, double y, double h) {
            return QRectF(lefts[c] + 4, y, lefts[c + 1] - lefts[c] - 8, h);
        };
        // On one line where it fits, else wrapped at blanks, a word longer than its column anywhere.
        const auto flags = [&](int c, const QString& text) {
            constexpr int kCell = Qt::AlignLeft | Qt::AlignVCenter;
            const QRectF words = m_painter.boundingRect(textArea(c, 0, 1e5), kCell | Qt::TextWordWrap, text);
            return kCell | (words.width() <= textArea(c, 0, 0).width() ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
        };
        const auto fontOf = [](bool header, bool warning, int c) {
            return header ? sheetFont(8, forms::Style::Bold)
                          : sheetFont(9, warning || c == 0 ? forms::Style::Bold : forms::Style::Regular);
        };
        const auto height = [&](const QList<Cell>& cells, bool header) {
            double h = 14;
            for (int c = 0; c < cells.size(); ++c) {
                m_painter.setFont(fontOf(header, cells[c].warning, c));
                h = std::max(
                    h,
                    m_painter.boundingRect(textArea(c, 0, 1e5), flags(c, cells[c].text), cells[c].text).height() + 3);
            }
            return h;
        };
        QList<Cell> header;
        for (const QString& h : t.header)
            header << Cell{h};
        const double headerHeight = height(header, true);
        const auto drawRow = [&](const QList<Cell>& cells, bool isHeader, double h) {
            if (drawing()) {
                if (isHeader)
                    m_painter.fillRect(QRectF(m_area.left(), m_y, m_area.width(), h), kHeaderFill);
                for (int c = 0; c < cells.size(); ++c) {
                    const QRectF cell(lefts[c], m_y, lefts[c + 1] - lefts[c], h);
                    if (cells[c].warning) {
                        m_painter.fillRect(cell.adjusted(1, 1, -1, -1), kWarningFill);
                        m_painter.setPen(QPen(Qt::black, 1.2));
                        m_painter.drawRect(cell.adjusted(1, 1, -1, -1));
                    }
                    m_painter.setPen(Qt::black);
                    m_painter.setFont(fontOf(isHeader, cells[c].warning, c));
                    m_painter.drawText(textArea(c, m_y, h), flags(c, cells[c].text), cells[c].text);
                }
                if (!isHeader) {
                    m_painter.setPen(QPen(kRule, 0.5));
                    m_painter.drawLine(QPointF(m_area.left(), m_y + h), QPointF(m_area.right(), m_y + h));
                    m_painter.setPen(Qt::black);
                }
            }
            m_y += h;
        };
        need(headerHeight + (t.rows.isEmpty() ? 0 : height(t.rows.front(), false)));
        drawRow(header, true, headerHeight);
        for (const QList<Cell>& row : t.rows) {
            const double h = height(row, false);
            if (m_y + h > m_bottom) { // the table goes on on the next page, under its header
                newPage();
                drawRow(header, true, headerHeight);
            }
            drawRow(row, false, h);
        }
        m_y += 6;
    }

    void chart(const std::function<void(QPainter&, const QRectF&)>& paint)
    {
        const double wanted = std::min(m_area.width() * 0.62, 400.0);
        if (m_bottom - m_y < std::min(wanted, 220.0))
            newPage();
        const double h = std::min(wanted, m_bottom - m_y);
        if (drawing()) {
            const QRectF target(m_area.left(), m_y, m_area.width(), h);
            paint(m_painter, target);
            m_painter.setPen(QPen(kRule, 0.5));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(target);
            m_painter.setPen(Qt::black);
        }
        m_y += h + 6;
    }

private:
    bool drawing() const { return m_page == m_drawn; }
    void startPage()
    {
        m_top = m_area.top() + m_frame.head(m_painter, m_area, m_page, drawing());
        m_y = m_top;
    }
    void newPage()
    {
        if (drawing())
            m_frame.foot(m_painter, m_area, true);
        ++m_page;
        startPage();
    }
    // Room for an item that is not split: on a new page where this one has not enough left.
    void need(double height)
    {
        if (m_y + height > m_bottom && m_y > m_top)
            newPage();
    }

    QPainter& m_painter;
    QRectF m_area;
    const DivePageFrame& m_frame;
    int m_drawn;
    int m_page = 0;
    double m_top = 0, m_y = 0, m_bottom = 0;
};

using dive::qText;

Table shownRows(const std::vector<core::u8::DiveShownRow>& rows, const QStringList& header)
{
    Table t{header, {3, 2.4, 3}, {}};
    for (const core::u8::DiveShownRow& r : rows)
        t.rows << QList<Cell>{{qText(r.caption)},
                              {(qText(r.value.text) + QLatin1Char(' ') + qText(r.unit)).trimmed(), r.value.red},
                              {qText(r.value.words), r.value.red && !r.value.words.empty()}};
    return t;
}

int flow(QPainter& painter, const QRectF& area, const DiveSheet& s, const DivePageFrame& frame, int drawn)
{
    Flow f(painter, area, frame, drawn);
    const QStringList rowsHeader{DiveSheetTexts::tr("Ergebnis"), DiveSheetTexts::tr("Wert"),
                                 DiveSheetTexts::tr("Hinweis")};
    f.title(DiveSheetTexts::tr("Gerät"));
    f.paragraph(s.rigSummary, sheetFont(10));
    f.table(shownRows(s.view.rigCheck,
                      {DiveSheetTexts::tr("Prüfung"), DiveSheetTexts::tr("Wert"), DiveSheetTexts::tr("Hinweis")}));
    f.title(DiveSheetTexts::tr("Segmente"));
    Table segments{s.segmentHeader, {1, 1.2, 1.2, 1.4, 1.4}, {}};
    for (const QStringList& row : s.segments) {
        QList<Cell> cells;
        for (const QString& text : row)
            cells << Cell{text};
        segments.rows << cells;
    }
    f.table(segments);
    f.title(DiveSheetTexts::tr("Einstellungen"));
    Table settings{
        {DiveSheetTexts::tr("Einstellung"), DiveSheetTexts::tr("Wert"), DiveSheetTexts::tr("Einheit")}, {3, 2, 2}, {}};
    for (const QStringList& row : s.settings)
        settings.rows << QList<Cell>{{row.value(0)}, {row.value(1)}, {row.value(2)}};
    f.table(settings);

    f.title(DiveSheetTexts::tr("Warnungen"));
    if (s.view.refusal)
        f.paragraph(qText(*s.view.refusal), sheetFont(10, forms::Style::Bold));
    else if (s.view.warnings.empty())
        f.paragraph(DiveSheetTexts::tr("Keine Warnung zum Tauchgang."), sheetFont(10));
    for (const std::string& warning : s.view.warnings)
        f.paragraph(qText(warning), sheetFont(10, forms::Style::Bold), 2);

    if (!s.view.refusal) {
        f.title(DiveSheetTexts::tr("Ablauf"));
        Table runtime{dive::DiveTexts::runtimeColumns(), {2.2, 1.8, 1.1, 1.3, 1.4, 1.6, 1.1}, {}};
        for (const core::u8::DivePhaseRow& p : s.view.phases)
            runtime.rows << QList<Cell>{{qText(p.phase)},
                                        {qText(p.depth.text)},
                                        {qText(p.minutes.text)},
                                        {qText(p.runtime.text)},
                                        {qText(p.loopO2.text), p.loopO2.red},
                                        {qText(p.po2.text), p.po2.red},
                                        {qText(p.ceiling.text)}};
        f.table(runtime);
        if (s.paintChart) {
            f.title(DiveSheetTexts::tr("Profil: Tiefe, Ceiling und Loop-pO2 über der Laufzeit"));
            f.chart(s.paintChart);
        }
        f.title(DiveSheetTexts::tr("Summen"));
        f.table(shownRows(s.view.totals, rowsHeader));
        f.title(DiveSheetTexts::tr("Bailout vom ungünstigsten Punkt"));
        f.table(shownRows(s.view.bailout, rowsHeader));
    }
    f.title(DiveSheetTexts::tr("Modell"));
    f.paragraph(s.model, sheetFont(9));
    return f.finish();
}

} // namespace

int diveSheetPageCount(QPainter& painter, const QRectF& area, const DiveSheet& sheet, const DivePageFrame& frame)
{
    return flow(painter, area, sheet, frame, -1);
}

void paintDiveSheetPage(QPainter& painter, const QRectF& area, const DiveSheet& sheet, const DivePageFrame& frame,
                        int page)
{
    flow(painter, area, sheet, frame, page);
}

std::shared_ptr<const DiveSheet> diveSheetOf(dive::DiveWindow& window)
{
    window.recomputeNow();
    if (!window.isCurrent() || !window.plan() || !window.view() || !window.result())
        return nullptr;
    auto sheet = std::make_shared<DiveSheet>();
    const core::DivePlan& plan = *window.plan();
    sheet->title = dive::DiveTexts::planTitle(plan.rig.kind);
    sheet->rigSummary = dive::DiveTexts::rigSummary(plan);
    sheet->segmentHeader << DiveSheetTexts::tr("Segment");
    for (int c = 0; c < core::kSegmentColumns; ++c)
        sheet->segmentHeader << dive::DiveTexts::segmentColumnHeader(core::SegmentColumn(c));
    const core::DiveInputs& inputs = window.inputs();
    // The numbers as the plan holds them, written as the window's texts would be: with the user's separator.
    for (std::size_t i = 0; i < plan.segments.size(); ++i) {
        const core::DiveSegment& seg = plan.segments[i];
        sheet->segments << QStringList{core::formatFixed(core::Extended(i + 1), 0),
                                       core::shortestNumberText(seg.depth, core::decimalSeparator()),
                                       core::shortestNumberText(seg.minutes, core::decimalSeparator()),
                                       core::shortestNumberText(seg.consumptionMin, core::decimalSeparator()),
                                       core::shortestNumberText(seg.consumptionMax, core::decimalSeparator())};
    }
    const auto setting = [&](core::DiveSetting s) {
        sheet->settings << QStringList{dive::DiveTexts::settingName(s),
                                       QString::fromStdString(inputs.settingText(s)).trimmed(),
                                       dive::DiveTexts::settingUnit(s)};
    };
    for (const core::DiveSetting s : {core::DiveSetting::DescentRate, core::DiveSetting::AscentRate,
                                      core::DiveSetting::GfLow, core::DiveSetting::GfHigh})
        setting(s);
    sheet->settings << QStringList{DiveSheetTexts::tr("letzter Stopp"), core::formatFixed(plan.lastStop, 0),
                                   DiveSheetTexts::tr("m")};
    if (plan.rig.kind == core::DiveRigKind::Active && inputs.activeRigSource() == core::ActiveRigSource::OwnNozzle) {
        setting(core::DiveSetting::OwnFlow);
        setting(core::DiveSetting::OwnGas);
    }
    for (const core::DiveSetting s :
         {core::DiveSetting::BailoutGas, core::DiveSetting::BailoutCylinder, core::DiveSetting::BailoutFill,
          core::DiveSetting::BailoutReserve, core::DiveSetting::BailoutSac})
        setting(s);
    sheet->view = *window.view();
    sheet->model = dive::DiveTexts::modelParagraph(plan);
    if (const auto* result = std::get_if<core::DiveResult>(&*window.result())) {
        auto chart = std::make_shared<dive::DiveProfileChart>(dive::DiveProfileChart::Ink::Paper);
        chart->show(*result, plan.rig.kind);
        sheet->paintChart = [chart](QPainter& painter, const QRectF& target) {
            // Laid out at a screen size of the same shape, so that its fonts keep their proportions.
            const QSizeF size(720, 720 * target.height() / target.width());
            QChart* c = chart->chart();
            c->resize(size);
            c->scene()->setSceneRect(QRectF(QPointF(), size));
            c->scene()->render(&painter, target, QRectF(QPointF(), size), Qt::IgnoreAspectRatio);
        };
    }
    return sheet;
}

} // namespace shell
