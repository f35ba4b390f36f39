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

#include <algorithm>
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

constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
const QColor kRule(150, 150, 150);
const QColor kHeaderFill(232, 232, 232);
// The calculators' red, light enough that black text on it reads, also when printed grey.
const QColor kWarningFill(255, 200, 200);

// The height of a text wrapped to the width of area; drawn at the top of area if draw is set.
double wrappedText(QPainter& painter, const QRectF& area, const QString& text, const QFont& font, bool draw)
{
    painter.setFont(font);
    const QRectF bounds = painter.boundingRect(QRectF(area.left(), area.top(), area.width(), 1e5), kWrap, text);
    if (draw)
        painter.drawText(QRectF(area.left(), area.top(), area.width(), bounds.height()), kWrap, text);
    return bounds.height();
}

// How a cell's text is drawn in a column of this width: on one line where it fits, else wrapped at
// blanks, and a word longer than the column (a 10-digit depth) wherever the line is full.
int cellFlags(QPainter& painter, double width, const QString& text)
{
    constexpr int kCell = Qt::AlignLeft | Qt::AlignVCenter;
    const QRectF words = painter.boundingRect(QRectF(0, 0, width, 1e5), kCell | Qt::TextWordWrap, text);
    return kCell | (words.width() <= width ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
}

// Draws a table from top and returns its height. A row is one line high, or as high as its
// tallest wrapped cell.
double drawTable(QPainter& painter, const QRectF& area, double top, const SheetTable& table)
{
    constexpr double lineRow = 15, padding = 4;
    const double total = std::accumulate(table.columnWeights.begin(), table.columnWeights.end(), 0.0);
    QList<double> lefts{area.left()};
    for (double weight : table.columnWeights)
        lefts << lefts.back() + area.width() * weight / total;

    // Where a cell's text goes, and how it is drawn there, in the painter's font.
    const auto textArea = [&](int column, double y, double height) {
        return QRectF(lefts[column] + padding, y, lefts[column + 1] - lefts[column] - 2 * padding, height);
    };
    const auto textFlags = [&](int column, const QString& text) {
        return cellFlags(painter, textArea(column, 0, 0).width(), text);
    };
    // One line, or the lines of the tallest cell.
    const auto rowHeight = [&](const QStringList& texts, const QList<QFont>& fonts) {
        double height = lineRow;
        for (int c = 0; c < texts.size(); ++c) {
            painter.setFont(fonts[c]);
            const QRectF lines = painter.boundingRect(textArea(c, 0, 1e5), textFlags(c, texts[c]), texts[c]);
            height = std::max(height, lines.height() + 3);
        }
        return height;
    };

    double y = top;
    const QList<QFont> headerFonts(table.header.size(), sheetFont(8, forms::Style::Bold));
    const double headerHeight = rowHeight(table.header, headerFonts);
    painter.fillRect(QRectF(area.left(), y, area.width(), headerHeight), kHeaderFill);
    for (int c = 0; c < table.header.size(); ++c) {
        painter.setFont(headerFonts[c]);
        painter.drawText(textArea(c, y, headerHeight), textFlags(c, table.header[c]), table.header[c]);
    }
    y += headerHeight;
    for (const QList<SheetCell>& row : table.rows) {
        QStringList texts;
        QList<QFont> fonts;
        for (const SheetCell& cell : row) {
            texts << cell.text;
            fonts << sheetFont(10, cell.warning || fonts.isEmpty() ? forms::Style::Bold : forms::Style::Regular);
        }
        const double height = rowHeight(texts, fonts);
        for (int c = 0; c < row.size(); ++c) {
            const QRectF cell(lefts[c], y, lefts[c + 1] - lefts[c], height);
            if (row[c].warning) {
                painter.fillRect(cell.adjusted(1, 1, -1, -1), kWarningFill);
                painter.setPen(QPen(Qt::black, 1.2));
                painter.drawRect(cell.adjusted(1, 1, -1, -1));
            }
            painter.setPen(Qt::black);
            painter.setFont(fonts[c]);
            painter.drawText(textArea(c, y, height), textFlags(c, texts[c]), texts[c]);
        }
        y += height;
        painter.setPen(QPen(kRule, 0.5));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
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
    text(PlanSheetTexts::tr("Annahmen des Modells"), sheetFont(9, forms::Style::Bold), 2);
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
    painter.setFont(sheetFont(15, forms::Style::Bold));
    painter.drawText(QRectF(area.left(), y, area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, sheet.program);
    painter.setFont(sheetFont(9));
    painter.drawText(QRectF(area.left(), y, area.width(), 20), Qt::AlignRight | Qt::AlignVCenter,
                     PlanSheetTexts::tr("erstellt am %1")
                         .arg(sheet.created.toString(PlanSheetTexts::tr("dd.MM.yyyy 'um' HH:mm 'Uhr'"))));
    y += 22;
    y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0), calculator, sheetFont(12, forms::Style::Bold),
                     true)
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

// The second page: the dosage-gas section with its warnings and its model, the disclaimer below.
void paintSupplyPage(QPainter& painter, const QRectF& area, const PlanSheet& sheet)
{
    double y = area.top() + pageHead(painter, area, sheet, PlanSheetTexts::tr("%1 – Seite 2").arg(sheet.calculator));
    y += sectionTitle(painter, area, y, sheet.supplyTitle);
    y += drawTable(painter, area, y, sheet.supply) + 6;
    y += warningLines(painter, area, y, sheet.supplyWarnings) + 6;
    y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0), PlanSheetTexts::tr("Annahmen des Modells"),
                     sheetFont(9, forms::Style::Bold), true)
         + 2;
    wrappedText(painter, QRectF(area.left(), y, area.width(), 0), sheet.supplyModel, sheetFont(8), true);
    const QRectF bottom(area.left(), area.bottom() - disclaimerBlock(painter, area, sheet, false), area.width(), 0);
    disclaimerBlock(painter, bottom, sheet, true);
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

int pagesBeforeTheDive(const PlanSheet& sheet) { return sheet.supply.rows.isEmpty() ? 1 : 2; }

// The page in points, as paintPlanSheet lays it out on the painter's device.
QRectF pointArea(QPainter& painter, const QRectF& page)
{
    const double scale = painter.device()->logicalDpiX() / 72.0;
    return QRectF(0, 0, page.width() / scale, page.height() / scale);
}

} // namespace

int planSheetPageCount(const PlanSheet& sheet, QPainter& painter, const QRectF& page)
{
    const int before = pagesBeforeTheDive(sheet);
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
    if (!sheet.dive)
        return pagesBeforeTheDive(sheet);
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
    painter.save();
    const double scale = painter.device()->logicalDpiX() / 72.0;
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    const QRectF area(0, 0, page.width() / scale, page.height() / scale);
    painter.setPen(Qt::black);
    if (sheet.dive && pageIndex >= pagesBeforeTheDive(sheet)) {
        const int before = pagesBeforeTheDive(sheet);
        paintDiveSheetPage(painter, area, *sheet.dive, divePageFrame(sheet, before), pageIndex - before);
        painter.restore();
        return;
    }
    if (pageIndex == 1) {
        paintSupplyPage(painter, area, sheet);
        painter.restore();
        return;
    }

    double y = area.top() + pageHead(painter, area, sheet, sheet.calculator);

    y += sectionTitle(painter, area, y, PlanSheetTexts::tr("Eingaben"));
    y += drawTable(painter, area, y, sheet.inputs) + 6;
    y += sectionTitle(painter, area, y, PlanSheetTexts::tr("Ergebnisse"));
    y += drawTable(painter, area, y, sheet.results) + 6;
    // Every warning is on the first page, those of the dosage-gas section too.
    const QStringList warnings = sheet.warnings + sheet.supplyWarnings;
    y += warningLines(painter, area, y,
                      warnings.isEmpty() ? QStringList{PlanSheetTexts::tr("Keine Warnung des Rechners.")} : warnings);
    if (planSheetPageCount(sheet) > 1)
        y += wrappedText(painter, QRectF(area.left(), y, area.width(), 0),
                         PlanSheetTexts::tr("%1: Seite 2.").arg(sheet.supplyTitle), sheetFont(9), true)
             + 2;
    y += 6;

    // The chart takes what the texts leave, at most in the proportions of the chart window.
    const double bottom = area.bottom() - bottomBlock(painter, area, sheet, false) - 8;
    y += sectionTitle(painter, area, y, PlanSheetTexts::tr("Inspiratorischer pO2 über die Tiefe"));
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
