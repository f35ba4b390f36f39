#pragma once

#include "core/sheetcontent.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <variant>

class QIODevice;
class QPainter;
class QPrinter;
class QRectF;

namespace shell {

struct DiveSheet;

// One cell of a table on the sheet; a warning cell is what the calculator shows in red.
struct SheetCell {
    QString text;
    bool warning = false;
};

struct SheetTable {
    QStringList header;
    QList<double> columnWeights; // relative widths, one per column
    QList<QList<SheetCell>> rows;
};

// What the plan sheet shows: the core's content of the calculator's sheet (every text as the user
// reads it on screen, numbers with the user's decimal separator; warnings whole sentences, since a
// printer may lose the red), and what only the printed page has: the program, the date, the chart
// drawn for paper, the dive's pages.
struct PlanSheet {
    QString program; // name and version
    QDateTime created;
    QString calculator; // the calculator's title
    QString inputsHeading;
    SheetTable inputs;
    QString resultsHeading;
    SheetTable results;
    QStringList warnings;
    QString noWarning;
    // The dosage-gas section, on a page of its own: its inputs and results side by side, its warnings
    // (which the first page lists too) and its model in words.
    QString supplyTitle;
    SheetTable supply;
    QStringList supplyWarnings;
    QString supplyModel;
    QString chartHeading;
    QString band; // the sentence below the depth chart
    QString assumptionsHeading;
    QStringList assumptions;
    QString disclaimer;
    QString credit;
    // Draws the depth chart into a rectangle (logical coordinates of the painter).
    std::function<void(QPainter&, const QRectF&)> paintChart;
    // The plan's dive, on pages of its own after the others; none without a dive.
    std::shared_ptr<const DiveSheet> dive;
};

// Takes every text of the core's content of a calculator's sheet.
void setContent(PlanSheet& sheet, const core::u8::PlanSheetContent& content);

// The sheet's pages: the calculator with its chart and every warning, then the dosage-gas section
// where the sheet has one (as many pages as its rows and warnings take: a number of some hundred
// digits), then the dive where there is one. Without a painter counted on the PDF's page; with one
// on its page, device pixels as paintPlanSheet.
int planSheetPageCount(const PlanSheet& sheet);
int planSheetPageCount(const PlanSheet& sheet, QPainter& painter, const QRectF& page);

// Paints one page of the sheet (0 the first) into the page rectangle (device pixels of the painter's
// device): black text on white, on the first page the chart taking the room the texts leave.
void paintPlanSheet(QPainter& painter, const QRectF& page, const PlanSheet& sheet, int pageIndex = 0);

// The page of the PDF: A4 portrait with its margins.
QPageLayout planSheetPdfLayout();

// The sheet as a PDF of such pages written to the device; false if it could not be written.
bool writePlanSheetPdf(const PlanSheet& sheet, QIODevice& device);

// The sheet on the printer's pages, as the user set it up in the print dialog.
bool printPlanSheet(const PlanSheet& sheet, QPrinter& printer);

// The sheet as a printer that prints to a file (the print dialog's "print to file") makes it, with
// every setting of the dialog, but written into a scratch folder: the PDF's bytes, or why there are
// none, the folder named. The printer's own file is not touched.
std::variant<QByteArray, QString> printPlanSheetToBytes(const PlanSheet& sheet, QPrinter& printer);

} // namespace shell
