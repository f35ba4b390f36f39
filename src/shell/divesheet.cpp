/*
 * Builds the dive's part of a plan sheet from a dive window and lays it out on pages. diveSheetOf
 * collects the texts, tables and chart painter; flow() then sends them through a Flow, which moves
 * a vertical position down the page and breaks pages as it goes. Counting the pages and painting
 * one of them run this same layout from the first page on, so the breaks agree as long as painter,
 * area and frame are the same. Measuring must therefore happen on pages that are not painted too.
 */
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

// The weights are shares of the width, not lengths. There must be at least as many as a row has
// cells, because the column edges are made from them.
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
        // With false the foot is measured and not painted. An area ending at 800 with a foot 20
        // high lets the content run down to 772.
        m_bottom = area.bottom() - frame.foot(painter, area, false) - 8;
        startPage();
    }

    int finish()
    {
        if (drawing())
            m_frame.foot(m_painter, m_area, true);
        // Pages count from 0, so a last page of 2 means three pages.
        return m_page + 1;
    }

    void title(const QString& text)
    {
        // The title takes 19, and 18 more must be free below it. With the bottom at 772, a title
        // at 740 would reach 777 and goes to the next page.
        need(19 + 18);
        if (drawing()) {
            m_painter.setFont(sheetFont(11, forms::Style::Bold));
            m_painter.drawText(QRectF(m_area.left(), m_y, m_area.width(), 16), Qt::AlignLeft | Qt::AlignBottom, text);
        }
        m_y += 19;
    }

    void paragraph(const QString& text, const QFont& font, double after = 4)
    {
        // Set even when nothing is painted, because boundingRect measures with the painter's
        // current font.
        m_painter.setFont(font);
        const double height =
            m_painter.boundingRect(QRectF(m_area.left(), 0, m_area.width(), 1e5), kWrap, text).height();
        need(height);
        if (drawing())
            m_painter.drawText(QRectF(m_area.left(), m_y, m_area.width(), height), kWrap, text);
        // The gap is not part of what need() asks for, so a paragraph may end exactly at the
        // bottom of the page.
        m_y += height + after;
    }

    void table(const Table& t)
    {
        const double total = std::accumulate(t.weights.begin(), t.weights.end(), 0.0);
        // One edge more than there are columns, so that the last column has a right edge too.
        // Weights 1, 1, 2 over a width of 400 from 0 give 0, 100, 200, 400.
        QList<double> lefts{m_area.left()};
        for (const double w : t.weights)
            lefts << lefts.back() + m_area.width() * w / total;
        const auto textArea = [&](int c, double y, double h) {
            return QRectF(lefts[c] + 4, y, lefts[c + 1] - lefts[c] - 8, h);
        };
        // On one line where it fits, else wrapped at blanks, a word longer than its column anywhere.
        const auto flags = [&](int c, const QString& text) {
            // Measures with the painter's current font, so the cell's font must be set before
            // flags() is called, as height and drawRow both do.
            constexpr int kCell = Qt::AlignLeft | Qt::AlignVCenter;
            const QRectF words = m_painter.boundingRect(textArea(c, 0, 1e5), kCell | Qt::TextWordWrap, text);
            return kCell | (words.width() <= textArea(c, 0, 0).width() ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
        };
        const auto fontOf = [](bool header, bool warning, int c) {
            return header ? sheetFont(8, forms::Style::Bold)
                          : sheetFont(9, warning || c == 0 ? forms::Style::Bold : forms::Style::Regular);
        };
        const auto height = [&](const QList<Cell>& cells, bool header) {
            // The least height of a row. Otherwise its tallest cell decides: a text measured at 22
            // makes the row 25 high.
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
        // Moves m_y on whether or not it paints, which keeps a dry run in step with a painted one.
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
                    // The warning box leaves a thicker pen behind, so the pen is set again before
                    // the text.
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
        // Keeps the header together with the first row. The later rows are checked one by one
        // below, since a break there has to repeat the header.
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
        // The chart is 0.62 of the width high, at most 400, and shrinks to the room left as long
        // as that is at least 220. At a width of 500 it wants 310: with 250 left it is drawn 250
        // high, with 200 left it goes to a new page.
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
    // m_page starts at 0 and only grows, so a drawn page of -1 matches none.
    bool drawing() const { return m_page == m_drawn; }
    void startPage()
    {
        // The head is asked for its height on unpainted pages too, since the content starts below
        // it.
        m_top = m_area.top() + m_frame.head(m_painter, m_area, m_page, drawing());
        m_y = m_top;
    }
    void newPage()
    {
        // The foot belongs to the page being left, so it comes before the page number changes:
        // drawing() depends on that number.
        if (drawing())
            m_frame.foot(m_painter, m_area, true);
        ++m_page;
        startPage();
    }
    // Room for an item that is not split: on a new page where this one has not enough left.
    void need(double height)
    {
        // At the top of a page a new one would give no more room. Without the second condition, an
        // item higher than the page would leave an empty page before it.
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

Table tableOf(const core::u8::SheetTable& table)
{
    Table t;
    for (const std::string& h : table.header)
        t.header << qText(h);
    for (const double w : table.columnWeights)
        t.weights << w;
    for (const auto& row : table.rows) {
        QList<Cell> cells;
        for (const core::u8::SheetCell& cell : row)
            cells << Cell{qText(cell.text), cell.warning};
        t.rows << cells;
    }
    return t;
}

int flow(QPainter& painter, const QRectF& area, const DiveSheet& sheet, const DivePageFrame& frame, int drawn)
{
    Flow f(painter, area, frame, drawn);
    const core::u8::DiveSheetContent& s = sheet.content;
    f.title(qText(s.rigHeading));
    f.paragraph(qText(s.rigSummary), sheetFont(10));
    f.table(tableOf(s.rigCheck));
    f.title(qText(s.segmentsHeading));
    f.table(tableOf(s.segments));
    f.title(qText(s.settingsHeading));
    f.table(tableOf(s.settings));

    f.title(qText(s.warningsHeading));
    if (s.refusal)
        f.paragraph(qText(*s.refusal), sheetFont(10, forms::Style::Bold));
    else if (s.warnings.empty())
        f.paragraph(qText(s.noWarning), sheetFont(10));
    // Listed beside a refusal as well; the "no warning" text appears only when there is neither.
    for (const std::string& warning : s.warnings)
        f.paragraph(qText(warning), sheetFont(10, forms::Style::Bold), 2);

    // A refused dive leaves out the runtime, chart, totals and bailout parts, but still ends with
    // the model text.
    if (!s.refusal) {
        f.title(qText(s.runtimeHeading));
        f.table(tableOf(s.runtime));
        if (sheet.paintChart) {
            f.title(qText(s.chartHeading));
            f.chart(sheet.paintChart);
        }
        f.title(qText(s.totalsHeading));
        f.table(tableOf(s.totals));
        f.title(qText(s.bailoutHeading));
        f.table(tableOf(s.bailout));
    }
    f.title(qText(s.modelHeading));
    f.paragraph(qText(s.model), sheetFont(9));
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
    // Pages count from 0 here. The layout runs through to the end even after the wanted page, and
    // a number past the last page paints nothing.
    flow(painter, area, sheet, frame, page);
}

std::shared_ptr<const DiveSheet> diveSheetOf(dive::DiveWindow& window)
{
    // Comes before the checks, so that they and the values read below see the window after its
    // recomputation.
    window.recomputeNow();
    if (!window.isCurrent() || !window.plan() || !window.view() || !window.result())
        return nullptr;
    auto sheet = std::make_shared<DiveSheet>();
    const core::DivePlan& plan = *window.plan();
    // The numbers as the plan holds them, written as the window's texts would be: with the user's separator.
    const std::string separator = QString(core::decimalSeparator()).toStdString();
    sheet->content = core::u8::diveSheetContent(window.inputs(), plan,
                                                core::u8::diveView(plan, *window.result(), separator), separator);
    sheet->title = qText(sheet->content.title);
    // The result may hold something other than a DiveResult. paintChart then stays empty, and
    // flow() leaves out the chart and its heading.
    if (const auto* result = std::get_if<core::DiveResult>(&*window.result())) {
        auto chart = std::make_shared<dive::DiveProfileChart>(dive::DiveProfileChart::Ink::Paper);
        chart->show(*result, plan.rig.kind);
        // The shared pointer is captured by value, so the chart lives as long as the sheet or any
        // copy of this function.
        sheet->paintChart = [chart](QPainter& painter, const QRectF& target) {
            // Laid out at a screen size of the same shape, so that its fonts keep their proportions.
            const QSizeF size(720, 720 * target.height() / target.width());
            QChart* c = chart->chart();
            c->resize(size);
            c->scene()->setSceneRect(QRectF(QPointF(), size));
            // Both rectangles have the same shape, so ignoring the aspect ratio distorts nothing:
            // a target of 500 by 310 is laid out at 720 by 446.4 and scaled down evenly.
            c->scene()->render(&painter, target, QRectF(QPointF(), size), Qt::IgnoreAspectRatio);
        };
    }
    return sheet;
}

} // namespace shell
