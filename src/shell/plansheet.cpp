#include "shell/plansheet.h"

#include "forms/fonts.h"
#include "shell/divesheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <numeric>

namespace shell {

namespace {

class PlanSheetTexts {
    Q_DECLARE_TR_FUNCTIONS(PlanSheet)
};

// The sheet is laid out in points (1/72 inch); fonts are sized in points through their pixel size.
QFont sheetFont(int points, forms::Style style = forms::Style::Regular)
{
    return forms::makeFont(forms::Face::SansSerif, points, style);
}

const QColor kRule(150, 150, 150);
const QColor kHeaderFill(232, 232, 232);
// The calculators' red, light enough that black text on it reads, also when printed grey.
const QColor kWarningFill(255, 200, 200);

// How a text is drawn: wrapped at blanks, and a word longer than its line (a number of hundreds of
// digits, a 10-digit depth in a narrow column) wherever the line is full.
QTextOption wrapping(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height of a text wrapped to the width of area; drawn at the top of area if draw is set.
double wrappedText(QPainter& painter, const QRectF& area, const QString& text, const QFont& font, bool draw)
{
    painter.setFont(font);
    const QTextOption option = wrapping(Qt::AlignLeft | Qt::AlignTop);
    const QRectF bounds = painter.boundingRect(QRectF(area.left(), area.top(), area.width(), 1e5), text, option);
    if (draw)
        painter.drawText(QRectF(area.left(), area.top(), area.width(), bounds.height()), text, option);
    return bounds.height();
}

// A table on the sheet, row by row: a row is one line high, or as high as its tallest wrapped cell.
class TablePainter {
public:
    TablePainter(QPainter& painter, const QRectF& area, const SheetTable& table)
        : m_painter(painter), m_area(area), m_table(table)
    {
        const double total = std::accumulate(table.columnWeights.begin(), table.columnWeights.end(), 0.0);
        m_lefts << area.left();
        for (double weight : table.columnWeights)
            m_lefts << m_lefts.back() + area.width() * weight / total;
    }

    double headerHeight() const { return height(m_table.header, headerFonts()); }
    double rowHeight(int row) const { return height(texts(row), fonts(row)); }

    void drawHeader(double y) const
    {
        const double h = headerHeight();
        const QList<QFont> headerFont = headerFonts();
        m_painter.fillRect(QRectF(m_area.left(), y, m_area.width(), h), kHeaderFill);
        for (int c = 0; c < m_table.header.size(); ++c) {
            m_painter.setFont(headerFont[c]);
            m_painter.drawText(textArea(c, y, h), m_table.header[c], kCell);
        }
    }

    void drawRow(int row, double y) const
    {
        const QList<SheetCell>& cells = m_table.rows[row];
        const QStringList rowTexts = texts(row);
        const QList<QFont> rowFonts = fonts(row);
        const double h = rowHeight(row);
        for (int c = 0; c < cells.size(); ++c) {
            const QRectF cell(m_lefts[c], y, m_lefts[c + 1] - m_lefts[c], h);
            if (cells[c].warning) {
                m_painter.fillRect(cell.adjusted(1, 1, -1, -1), kWarningFill);
                m_painter.setPen(QPen(Qt::black, 1.2));
                m_painter.drawRect(cell.adjusted(1, 1, -1, -1));
            }
            m_painter.setPen(Qt::black);
            m_painter.setFont(rowFonts[c]);
            m_painter.drawText(textArea(c, y, h), rowTexts[c], kCell);
        }
        m_painter.setPen(QPen(kRule, 0.5));
        m_painter.drawLine(QPointF(m_area.left(), y + h), QPointF(m_area.right(), y + h));
        m_painter.setPen(Qt::black);
    }

private:
    static constexpr double kLineRow = 15, kPadding = 4;
    // A cell's text on one line where it fits, else wrapped.
    const QTextOption kCell = wrapping(Qt::AlignLeft | Qt::AlignVCenter);

    QList<QFont> headerFonts() const { return QList<QFont>(m_table.header.size(), sheetFont(8, forms::Style::Bold)); }
    QStringList texts(int row) const
    {
        QStringList all;
        for (const SheetCell& cell : m_table.rows[row])
            all << cell.text;
        return all;
    }
    QList<QFont> fonts(int row) const
    {
        QList<QFont> all;
        for (const SheetCell& cell : m_table.rows[row])
            all << sheetFont(10, cell.warning || all.isEmpty() ? forms::Style::Bold : forms::Style::Regular);
        return all;
    }
    // Where a cell's text goes, and how it is drawn there, in the painter's font.
    QRectF textArea(int column, double y, double height) const
    {
        return QRectF(m_lefts[column] + kPadding, y, m_lefts[column + 1] - m_lefts[column] - 2 * kPadding, height);
    }
    // One line, or the lines of the tallest cell.
    double height(const QStringList& cellTexts, const QList<QFont>& cellFonts) const
    {
        double h = kLineRow;
        for (int c = 0; c < cellTexts.size(); ++c) {
            m_painter.setFont(cellFonts[c]);
            const QRectF lines = m_painter.boundingRect(textArea(c, 0, 1e5), cellTexts[c], kCell);
            h = std::max(h, lines.height() + 3);
        }
        return h;
    }

    QPainter& m_painter;
    QRectF m_area;
    const SheetTable& m_table;
    QList<double> m_lefts;
};

// Draws a table from top and returns its height.
double drawTable(QPainter& painter, const QRectF& area, double top, const SheetTable& table)
{
    const TablePainter rows(painter, area, table);
    double y = top;
    rows.drawHeader(y);
    y += rows.headerHeight();
    for (int r = 0; r < table.rows.size(); ++r) {
        rows.drawRow(r, y);
        y += rows.rowHeight(r);
    }
    return y - top;
}

double sectionTitle(QPainter& painter, const QRectF& area, double top, const QString& title)
{
    painter.setFont(sheetFont(11, forms::Style::Bold));
    painter.drawText(QRectF(area.left(), top, area.width(), 16), Qt::AlignLeft | Qt::AlignBottom, title);
    return 19;
}

// The disclaimer in its box and the credit line below it, from the top of area. Returns the height;
// draws only if draw is set.
double disclaimerBlock(QPainter& painter, const QRectF& area, const PlanSheet& sheet, bool draw)
{
    double y = area.top();
    const auto text = [&](const QString& t, const QFont& font, double after) {
        y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0), t, font, draw) + after;
    };
    const double boxTop = y;
    y += 4;
    text(sheet.disclaimer, sheetFont(10, forms::Style::Bold), 4);
    if (draw) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawRect(QRectF(area.left(), boxTop, area.width(), y - boxTop));
        painter.setPen(Qt::black);
    }
    y += 4;
    text(sheet.credit, sheetFont(7), 0);
    return y - area.top();
}

// The bottom of the page: the depth band in words, the model's assumptions, the disclaimer and the
// credit line. Returns its height; draws it ending at area's bottom if draw is set.
double bottomBlock(QPainter& painter, const QRectF& area, const PlanSheet& sheet, bool draw)
{
    const double start = draw ? area.bottom() - bottomBlock(painter, area, sheet, false) : area.top();
    double y = start;
    const auto text = [&](const QString& t, const QFont& font, double after) {
        y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0), t, font, draw) + after;
    };
    text(sheet.band, sheetFont(10, forms::Style::Bold), 10);
    text(sheet.assumptionsHeading, sheetFont(9, forms::Style::Bold), 2);
    for (const QString& assumption : sheet.assumptions)
        text(QStringLiteral("• ") + assumption, sheetFont(8), 1);
    y += 8;
    y += disclaimerBlock(painter, QRectF(area.left(), y, area.width(), 0), sheet, draw);
    return y - start;
}

// Whether a PDF was written to its end: it closes with "%%EOF", and the offset after "startxref"
// points at its cross-reference table. Qt's PDF engine reports no failed write (a full disk): only
// the file shows it.
bool isWholePdf(const QByteArray& pdf)
{
    const QByteArray tail = pdf.right(64).trimmed();
    const qsizetype startxref = tail.lastIndexOf("startxref");
    if (!pdf.startsWith("%PDF-") || !tail.endsWith("%%EOF") || startxref < 0)
        return false;
    constexpr qsizetype keyword = 9, eof = 5; // "startxref", "%%EOF"
    bool number = false;
    const qint64 offset =
        tail.mid(startxref + keyword, tail.size() - eof - startxref - keyword).trimmed().toLongLong(&number);
    return number && offset >= 0 && offset < pdf.size() && pdf.mid(offset, 4) == "xref";
}

// The head of a page: program, date and the calculator. Returns its height; draws it if draw is set.
double pageHead(QPainter& painter, const QRectF& area, const PlanSheet& sheet, const QString& calculator,
                bool draw = true)
{
    if (!draw)
        return 22
               + wrappedText(painter, QRectF(area.left(), 0, area.width(), 0), calculator,
                             sheetFont(12, forms::Style::Bold), false)
               + 4;
    double y = area.top();
    if (draw) {
        painter.setFont(sheetFont(15, forms::Style::Bold));
        painter.drawText(QRectF(area.left(), y, area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, sheet.program);
        painter.setFont(sheetFont(9));
        painter.drawText(QRectF(area.left(), y, area.width(), 20), Qt::AlignRight | Qt::AlignVCenter,
                         PlanSheetTexts::tr("erstellt am %1")
                             .arg(sheet.created.toString(PlanSheetTexts::tr("dd.MM.yyyy 'um' HH:mm 'Uhr'"))));
    }
    y += 22;
    y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0), calculator, sheetFont(12, forms::Style::Bold),
                     draw)
         + 4;
    return y - area.top();
}

double warningLines(QPainter& painter, const QRectF& area, double top, const QStringList& warnings)
{
    double y = top;
    for (const QString& warning : warnings)
        y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0), warning, sheetFont(10, forms::Style::Bold),
                         true)
             + 2;
    return y - top;
}

// The dosage-gas section from the second page on, as pieces that each stay whole on one page: the
// title, the table's rows (its header again at the top of every page it continues on), each
// warning, the model, and the disclaimer at the foot of the last page. A piece that does not fit
// below the last one goes onto the next page, so that a row holding a number of some hundred digits
// pushes what follows on instead of drawing over it.
class SupplyPages {
public:
    SupplyPages(QPainter& painter, const QRectF& area, const PlanSheet& sheet)
        : m_painter(painter), m_area(area), m_sheet(sheet), m_table(painter, area, sheet.supply)
    {
        lay(-1);
    }

    int count() const { return m_pages; }
    // Draws page `page` of them (0 the first, the sheet's second).
    void paint(int page) { lay(page); }

private:
    struct Piece {
        double height;
        double after;  // room below it
        bool tableRow; // the table's header goes above it at the top of a page
        std::function<void(double y)> draw;
    };

    std::vector<Piece> pieces() const
    {
        std::vector<Piece> all;
        const QRectF& area = m_area;
        QPainter& painter = m_painter;
        const auto text = [&](const QString& t, const QFont& font, double after) {
            const double h = wrappedText(painter, area, t, font, false);
            all.push_back({h, after, false, [&painter, area, t, font](double y) {
                               wrappedText(painter, QRectF(area.left(), y, area.width(), 0), t, font, true);
                           }});
        };
        all.push_back(
            {19, 0, false, [&painter, area, this](double y) { sectionTitle(painter, area, y, m_sheet.supplyTitle); }});
        for (int r = 0; r < m_sheet.supply.rows.size(); ++r)
            all.push_back({m_table.rowHeight(r), r + 1 == m_sheet.supply.rows.size() ? 6.0 : 0.0, true,
                           [this, r](double y) { m_table.drawRow(r, y); }});
        for (const QString& warning : m_sheet.supplyWarnings)
            text(warning, sheetFont(10, forms::Style::Bold), 2);
        if (!all.empty())
            all.back().after += 6;
        text(m_sheet.assumptionsHeading, sheetFont(9, forms::Style::Bold), 2);
        text(m_sheet.supplyModel, sheetFont(8), 0);
        return all;
    }

    double head(int page, bool draw) const
    {
        const QString title = page == 0 ? PlanSheetTexts::tr("%1 – Seite 2").arg(m_sheet.calculator)
                                        : PlanSheetTexts::tr("%1 – Seite %2").arg(m_sheet.calculator).arg(page + 2);
        return pageHead(m_painter, m_area, m_sheet, title, draw);
    }

    // Places every piece; draws those of page `drawn` (none for -1) and counts the pages.
    void lay(int drawn)
    {
        int page = 0;
        double y = m_area.top() + head(0, drawn == 0);
        bool empty = true;         // nothing on this page yet but its head
        bool tableStarted = false; // the table's header stands above its first row
        const auto newPage = [&] {
            ++page;
            y = m_area.top() + head(page, drawn == page);
            empty = true;
        };
        for (const Piece& piece : pieces()) {
            const auto headerAbove = [&] { return piece.tableRow && (empty || !tableStarted); };
            const double needed = piece.height + (headerAbove() ? m_table.headerHeight() : 0);
            if (!empty && y + needed > m_area.bottom())
                newPage();
            if (headerAbove()) {
                if (drawn == page)
                    m_table.drawHeader(y);
                y += m_table.headerHeight();
            }
            if (drawn == page)
                piece.draw(y);
            y += piece.height + piece.after;
            empty = false;
            tableStarted = tableStarted || piece.tableRow;
        }
        // The disclaimer closes the last page, at its foot.
        const double disclaimer = disclaimerBlock(m_painter, m_area, m_sheet, false);
        if (y + 8 + disclaimer > m_area.bottom())
            newPage();
        if (drawn == page)
            disclaimerBlock(m_painter, QRectF(m_area.left(), m_area.bottom() - disclaimer, m_area.width(), 0), m_sheet,
                            true);
        m_pages = page + 1;
    }

    QPainter& m_painter;
    QRectF m_area;
    const PlanSheet& m_sheet;
    TablePainter m_table;
    int m_pages = 1;
};

// The painter set up for a page of the sheet: points from the top left of the page rectangle.
QRectF sheetArea(QPainter& painter, const QRectF& page)
{
    const double scale = painter.device()->logicalDpiX() / 72.0;
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    return QRectF(0, 0, page.width() / scale, page.height() / scale);
}

// The pages of the dive: each with the head of a page and the disclaimer at its bottom.
DivePageFrame divePageFrame(const PlanSheet& sheet, int firstPage)
{
    return {[&sheet, firstPage](QPainter& painter, const QRectF& area, int page, bool draw) {
                const QString head = PlanSheetTexts::tr("%1 – Seite %2: %3")
                                         .arg(sheet.calculator)
                                         .arg(firstPage + page + 1)
                                         .arg(sheet.dive->title);
                return pageHead(painter, area, sheet, head, draw);
            },
            [&sheet](QPainter& painter, const QRectF& area, bool draw) {
                const double height = disclaimerBlock(painter, area, sheet, false);
                if (draw)
                    disclaimerBlock(painter, QRectF(area.left(), area.bottom() - height, area.width(), 0), sheet, true);
                return height;
            }};
}

// The pages before the dive: the calculator's, then the dosage-gas section's, as many as it takes.
int pagesBeforeTheDive(const PlanSheet& sheet, QPainter& painter, const QRectF& page)
{
    if (sheet.supply.rows.isEmpty())
        return 1;
    painter.save();
    const QRectF area = sheetArea(painter, page);
    const int supply = SupplyPages(painter, area, sheet).count();
    painter.restore();
    return 1 + supply;
}

// The page in points, as paintPlanSheet lays it out on the painter's device.
QRectF pointArea(QPainter& painter, const QRectF& page)
{
    const double scale = painter.device()->logicalDpiX() / 72.0;
    return QRectF(0, 0, page.width() / scale, page.height() / scale);
}

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

QStringList fromUtf8(const std::vector<std::string>& texts)
{
    QStringList all;
    for (const std::string& text : texts)
        all << fromUtf8(text);
    return all;
}

SheetTable fromUtf8(const core::u8::SheetTable& table)
{
    SheetTable converted{
        fromUtf8(table.header), QList<double>(table.columnWeights.begin(), table.columnWeights.end()), {}};
    for (const auto& row : table.rows) {
        QList<SheetCell> cells;
        for (const core::u8::SheetCell& cell : row)
            cells << SheetCell{fromUtf8(cell.text), cell.warning};
        converted.rows << cells;
    }
    return converted;
}

} // namespace

void setContent(PlanSheet& sheet, const core::u8::PlanSheetContent& content)
{
    sheet.calculator = fromUtf8(content.calculator);
    sheet.inputsHeading = fromUtf8(content.inputsHeading);
    sheet.inputs = fromUtf8(content.inputs);
    sheet.resultsHeading = fromUtf8(content.resultsHeading);
    sheet.results = fromUtf8(content.results);
    sheet.warnings = fromUtf8(content.warnings);
    sheet.noWarning = fromUtf8(content.noWarning);
    sheet.supplyTitle = fromUtf8(content.supplyTitle);
    sheet.supply = fromUtf8(content.supply);
    sheet.supplyWarnings = fromUtf8(content.supplyWarnings);
    sheet.supplyModel = fromUtf8(content.supplyModel);
    sheet.chartHeading = fromUtf8(content.chartHeading);
    sheet.band = fromUtf8(content.band);
    sheet.assumptionsHeading = fromUtf8(content.assumptionsHeading);
    sheet.assumptions = fromUtf8(content.assumptions);
    sheet.disclaimer = fromUtf8(content.disclaimer);
}

int planSheetPageCount(const PlanSheet& sheet, QPainter& painter, const QRectF& page)
{
    const int before = pagesBeforeTheDive(sheet, painter, page);
    if (!sheet.dive)
        return before;
    painter.save();
    const double scale = painter.device()->logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    const int dive = diveSheetPageCount(painter, pointArea(painter, page), *sheet.dive, divePageFrame(sheet, before));
    painter.restore();
    return before + dive;
}

int planSheetPageCount(const PlanSheet& sheet)
{
    // Counted on the PDF's page, as writePlanSheetPdf lays it out.
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter writer(&scratch);
    writer.setPageLayout(planSheetPdfLayout());
    QPainter painter(&writer);
    return planSheetPageCount(sheet, painter,
                              QRectF(QPointF(), writer.pageLayout().paintRectPixels(writer.resolution()).size()));
}

void paintPlanSheet(QPainter& painter, const QRectF& page, const PlanSheet& sheet, int pageIndex)
{
    const int before = pagesBeforeTheDive(sheet, painter, page);
    painter.save();
    const QRectF area = sheetArea(painter, page);
    painter.setPen(Qt::black);
    if (sheet.dive && pageIndex >= before) {
        paintDiveSheetPage(painter, area, *sheet.dive, divePageFrame(sheet, before), pageIndex - before);
        painter.restore();
        return;
    }
    if (pageIndex >= 1) {
        SupplyPages(painter, area, sheet).paint(pageIndex - 1);
        painter.restore();
        return;
    }

    double y = area.top() + pageHead(painter, area, sheet, sheet.calculator);

    y += sectionTitle(painter, area, y, sheet.inputsHeading);
    y += drawTable(painter, area, y, sheet.inputs) + 6;
    y += sectionTitle(painter, area, y, sheet.resultsHeading);
    y += drawTable(painter, area, y, sheet.results) + 6;
    // Every warning is on the first page, those of the dosage-gas section too.
    const QStringList warnings = sheet.warnings + sheet.supplyWarnings;
    y += warningLines(painter, area, y, warnings.isEmpty() ? QStringList{sheet.noWarning} : warnings);
    if (!sheet.supply.rows.isEmpty())
        y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0),
                         PlanSheetTexts::tr("%1: Seite 2.").arg(sheet.supplyTitle), sheetFont(9), true)
             + 2;
    y += 6;

    // The chart takes what the texts leave, at most in the proportions of the chart window.
    const double bottom = area.bottom() - bottomBlock(painter, area, sheet, false) - 8;
    y += sectionTitle(painter, area, y, sheet.chartHeading);
    const double chartHeight = std::min(bottom - y, area.width() * 0.72);
    if (sheet.paintChart && chartHeight > 40) {
        const QRectF chartArea(area.left(), y, area.width(), chartHeight);
        sheet.paintChart(painter, chartArea);
        painter.setPen(QPen(kRule, 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(chartArea);
        painter.setPen(Qt::black);
    }
    bottomBlock(painter, area, sheet, true);
    painter.restore();
}

QPageLayout planSheetPdfLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                       QPageLayout::Millimeter);
}

bool writePlanSheetPdf(const PlanSheet& sheet, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setPageLayout(planSheetPdfLayout());
    writer.setTitle(sheet.calculator);
    writer.setCreator(sheet.program);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF page(QPointF(), writer.pageLayout().paintRectPixels(writer.resolution()).size());
    const int pages = planSheetPageCount(sheet, painter, page);
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !writer.newPage())
            return false;
        paintPlanSheet(painter, page, sheet, i);
    }
    return painter.end();
}

bool printPlanSheet(const PlanSheet& sheet, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const int pages = planSheetPageCount(sheet, painter, page);
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        paintPlanSheet(painter, page, sheet, i);
    }
    return painter.end();
}

std::variant<QByteArray, QString> printPlanSheetToBytes(const PlanSheet& sheet, QPrinter& printer)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return PlanSheetTexts::tr("Für die Druckausgabe ließ sich kein Ordner anlegen (%1).")
            .arg(scratch.errorString());
    const QString folder = QDir::toNativeSeparators(scratch.path());
    // With the file's own ending, so that the printer's choice of format by the ending stays the same.
    const QString target = printer.outputFileName();
    const QString suffix = QFileInfo(target).suffix();
    const QString scratchFile = scratch.filePath(suffix.isEmpty() ? QStringLiteral("print") : "print." + suffix);
    printer.setOutputFileName(scratchFile);
    const bool printed = printPlanSheet(sheet, printer);
    printer.setOutputFileName(target);
    QFile file(scratchFile);
    if (!printed || !file.open(QIODevice::ReadOnly))
        return PlanSheetTexts::tr("Die Druckausgabe ließ sich im Ordner %1 nicht anlegen.").arg(folder);
    const QByteArray pdf = file.readAll();
    if (file.error() != QFileDevice::NoError || !isWholePdf(pdf))
        return PlanSheetTexts::tr("Die Druckausgabe ließ sich im Ordner %1 nicht vollständig schreiben.").arg(folder);
    return pdf;
}

} // namespace shell
