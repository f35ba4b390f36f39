#pragma once

#include "dive/diveview.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;
class QRectF;

namespace dive {
class DiveWindow;
}

namespace shell {

// The dive of a plan on the sheet, every text as the dive plan window shows it: the rig and its
// check, the segments and settings, the runtime table, the chart in black and greys, the bailout,
// the warnings and the model in a paragraph. It flows over as many pages as it needs: a long runtime
// table goes on on the next page, its header repeated.
struct DiveSheet {
    QString title;      // "Tauchgangsplanung (passive SCR)"
    QString rigSummary; // the rig as the calculator gives it
    QStringList segmentHeader;
    QList<QStringList> segments;
    QList<QStringList> settings; // name, value, unit
    core::u8::DiveView view;     // what the window shows of the plan, converted where it is drawn
    QString model;
    // Draws the profile chart into a rectangle (logical coordinates of the painter); none for a
    // refused plan.
    std::function<void(QPainter&, const QRectF&)> paintChart;
};

// The sheet of the dive plan window's dive, computed afresh from its cells and its calculator;
// nothing where a cell holds no number.
std::shared_ptr<const DiveSheet> diveSheetOf(dive::DiveWindow& window);

// How many pages the dive takes in a page area (points), and one of them drawn. `head` gives the
// height of a page's head (0 the dive's first page) and draws it with draw set; `foot` the same for
// the block at the bottom of every page, drawn ending at the area's bottom.
struct DivePageFrame {
    std::function<double(QPainter&, const QRectF&, int page, bool draw)> head;
    std::function<double(QPainter&, const QRectF&, bool draw)> foot;
};
int diveSheetPageCount(QPainter& painter, const QRectF& area, const DiveSheet& sheet, const DivePageFrame& frame);
void paintDiveSheetPage(QPainter& painter, const QRectF& area, const DiveSheet& sheet, const DivePageFrame& frame,
                        int page);

} // namespace shell
