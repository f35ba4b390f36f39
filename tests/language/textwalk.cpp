// mixolant_textwalk: starts as the program does (its command line, its translators, its windows with
// their menu bars), goes where a user can go (both calculators, both charts, error boxes, a chart
// without a band, an active calculator without a dosage, a result in each of the states its
// description tells apart, both plan sheets, plan files that cannot be opened or saved, the about
// box, the manual, an edit box's context menu) and prints every text each step shows, a screen
// reader's texts included, one line each (the sheets again at the deepest plans, with the longest
// numbers):
//     <step> TAB <widget path> TAB <property> TAB <text>
// A plan sheet's texts are those painted on its PDF page (path PassiveSheet or ActiveSheet); a text
// cut off at the edge of its cell or box is listed once more under <path>/clipped. The scratch folder
// of the plan files reads <temp>, so that runs compare. Line breaks and tabs in a text are
// written as \n and \t. Usage:
//     mixolant_textwalk [--untranslated] [program arguments]
// --untranslated installs no translator: the texts as they are written.
#include "active/activewindow.h"
#include "core/numbertext.h"
#include "forms/controls.h"
#include "passive/passivewindow.h"
#include "shell/calculatorbinding.h"
#include "shell/commandline.h"
#include "shell/language.h"
#include "shell/manualviewer.h"
#include "shell/plancommands.h"
#include "shell/plansheet.h"
#include "shell/program.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMetaProperty>
#include <QPaintEngine>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Properties that hold no text a user reads, or repeat another one (a text box's text is walked
// paragraph by paragraph).
const QSet<QByteArray> kSkippedProperties = {"objectName", "styleSheet",    "windowFilePath", "inputMask",
                                             "html",       "markdown",      "displayText",    "selectedText",
                                             "windowRole", "documentTitle", "plainText"};

// Where the walk writes its plan files; texts show it as <temp>.
QString g_scratchFolder;

QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

QString nameOf(const QObject* object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

QString pathOf(const QWidget* widget)
{
    QString path = nameOf(widget);
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        path = nameOf(w) + QLatin1Char('/') + path;
    return path;
}

class Walker {
public:
    explicit Walker(QString step) : m_step(std::move(step)) {}

    // Every text of every widget the application has, and of the actions and menus they carry.
    void walkEverything()
    {
        // Charts lay out their legends and axes when they are painted.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->grab();
        for (QWidget* widget : QApplication::allWidgets())
            walkWidget(widget);
    }

    void walkActions(const QString& path, const QList<QAction*>& actions)
    {
        for (int i = 0; i < actions.size(); ++i)
            walkProperties(path + QStringLiteral("/action%1").arg(i), actions[i]);
    }

    // Texts that are no widget's: what a plan sheet paints.
    void addTexts(const QString& path, const QStringList& texts)
    {
        for (const QString& text : texts)
            add(path, QStringLiteral("text"), text);
    }

    void print() const
    {
        QStringList lines = m_lines;
        lines.sort();
        lines.removeDuplicates();
        for (const QString& line : lines)
            std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }

private:
    void add(const QString& path, const QString& what, const QString& text)
    {
        if (text.isEmpty())
            return;
        QString shown = escaped(text);
        if (!g_scratchFolder.isEmpty())
            shown.replace(g_scratchFolder, QLatin1String("<temp>"));
        m_lines << QStringList{m_step, path, what, shown}.join(QLatin1Char('\t'));
    }

    void walkProperties(const QString& path, const QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.metaType().id() == QMetaType::QString && !kSkippedProperties.contains(property.name()))
                add(path, QString::fromLatin1(property.name()), property.read(object).toString());
        }
    }

    void walkModel(const QString& path, const QAbstractItemModel* model, const QModelIndex& parent)
    {
        for (int row = 0; row < model->rowCount(parent); ++row)
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                add(path, QStringLiteral("item"), index.data(Qt::DisplayRole).toString());
                add(path, QStringLiteral("itemToolTip"), index.data(Qt::ToolTipRole).toString());
                walkModel(path, model, index);
            }
    }

    // What a screen reader is told, where it is not a property: a result label's name with its value,
    // a slider's value with its unit.
    void walkAccessible(const QString& path, QWidget* widget)
    {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
        if (!interface)
            return;
        add(path, QStringLiteral("heardName"), interface->text(QAccessible::Name));
        add(path, QStringLiteral("heardDescription"), interface->text(QAccessible::Description));
        add(path, QStringLiteral("heardValue"), interface->text(QAccessible::Value));
    }

    void walkWidget(QWidget* widget)
    {
        const QString path = pathOf(widget);
        walkProperties(path, widget);
        walkAccessible(path, widget);
        walkActions(path, widget->actions());
        if (const auto* box = qobject_cast<const QTextEdit*>(widget))
            for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
                add(path, QStringLiteral("paragraph"), block.text());
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model())
            walkModel(path, view->model(), view->rootIndex());
        if (const auto* graphics = qobject_cast<const QGraphicsView*>(widget); graphics && graphics->scene())
            for (const QGraphicsItem* item : graphics->scene()->items()) {
                if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
                    add(path, QStringLiteral("sceneText"), text->toPlainText());
                else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                    add(path, QStringLiteral("sceneText"), simple->text());
            }
    }

    QString m_step;
    QStringList m_lines;
};

// A page that keeps the texts painted on it and nothing else: an A4 sheet in points. A text that
// reaches past the clip it is drawn in (a table cell, say) is cut off on paper.
class TextPage : public QPaintDevice {
public:
    QStringList texts() const { return m_engine.texts; }
    QStringList clippedTexts() const { return m_engine.clipped; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 595;
        case PdmHeight:
            return 842;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        QStringList texts, clipped;
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            texts << item.text();
            // In the painter's logical coordinates, as its clip; 0.5 pt for rounding. A line of a
            // wrapped text can be cut at the bottom of its cell too.
            const QFontMetricsF metrics(item.font(), painter()->device());
            const qreal width = metrics.horizontalAdvance(item.text());
            const QRectF clip = painter()->clipBoundingRect();
            if (painter()->hasClipping()
                && (at.x() < clip.left() - 0.5 || at.x() + width > clip.right() + 0.5
                    || at.y() - metrics.ascent() < clip.top() - 0.5
                    || at.y() + metrics.descent() > clip.bottom() + 0.5))
                clipped << item.text();
        }
        Type type() const override { return User; }
    };
    mutable Engine m_engine;
};

// Prints the texts of the calculator's plan sheet, as it would be printed or saved as PDF, with a
// fixed time of creation.
void walkSheet(shell::PlanCommands& plans, core::Calculator calculator, const QString& path)
{
    auto made = plans.binding(calculator).sheet();
    if (const QString* problem = std::get_if<QString>(&made))
        qFatal("no plan sheet: %s", qPrintable(*problem));
    shell::PlanSheet& sheet = std::get<shell::PlanSheet>(made);
    sheet.created = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    TextPage page;
    QPainter painter(&page);
    const QRectF area(QPointF(), shell::planSheetPdfLayout().paintRectPoints().size());
    const int pages = shell::planSheetPageCount(sheet, painter, area);
    for (int i = 0; i < pages; ++i) // every page's texts, one after the other
        shell::paintPlanSheet(painter, area, sheet, i);
    painter.end();
    Walker walker(QStringLiteral("plan sheets"));
    walker.addTexts(path, page.texts());
    walker.addTexts(path + QStringLiteral("/clipped"), page.clippedTexts());
    walker.print();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

QAction* actionOf(QWidget* window, const char* name)
{
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        qFatal("%s has no menu entry %s", qPrintable(window->objectName()), name);
    return action;
}

QLineEdit* lineEditOf(QWidget* window, const char* name)
{
    QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    qFatal("%s has no edit box %s", qPrintable(window->objectName()), name);
}

QWidget* controlOf(QWidget* window, const char* name)
{
    QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return control;
}

// Replaces the whole text of an edit box by typing it, as a user would.
void type(QWidget* window, const char* name, const QString& text)
{
    QLineEdit* edit = lineEditOf(window, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void press(QWidget* window, const char* name, Qt::Key key) { QTest::keyClick(controlOf(window, name), key); }

void click(QWidget* window, const char* name)
{
    QTest::mouseClick(qobject_cast<QAbstractButton*>(controlOf(window, name)), Qt::LeftButton);
}

// Runs a user action and prints what the windows then show; an error box it opens is walked while
// it is shown, and then closed.
void step(const QString& name, const std::function<void()>& action)
{
    bool boxSeen = false;
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            Walker walker(name);
            walker.walkEverything();
            walker.print();
            boxSeen = true;
            box->accept();
        }
    });
    boxWatch.start(0);
    action();
    boxWatch.stop();
    if (!boxSeen) {
        Walker walker(name);
        walker.walkEverything();
        walker.print();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    QStringList arguments = QApplication::arguments();
    const bool untranslated = arguments.removeAll(QStringLiteral("--untranslated")) > 0;

    // As main() starts the program.
    const shell::CommandLine commandLine(arguments);
    std::optional<shell::Translations> translations;
    if (!untranslated)
        translations.emplace(commandLine.language().value_or(shell::userLanguage()));
    if (commandLine.failed()) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.errorText()));
        return 1;
    }
    shell::Program program;
    PassiveWindow* passive = &program.passive();
    ActiveWindow* active = &program.active();
    shell::PlanCommands& plans = program.commands(); // the menu bars
    passive->show();

    QTemporaryDir scratch;
    if (!scratch.isValid())
        qFatal("no scratch folder");
    g_scratchFolder = QDir::toNativeSeparators(scratch.path());
    const auto scratchFile = [&](const char* name) { return scratch.filePath(QString::fromLatin1(name)); };

    const QString separator = core::decimalSeparator();
    const QString otherSeparator = separator == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");

    step(QStringLiteral("start"), [&] {
        click(passive, "AktiveScr");
        click(passive, "Diagramm");
        click(active, "Diagramm");
    });
    // The dive plans of both calculators, which follow every later step.
    step(QStringLiteral("dive plans"), [&] {
        actionOf(passive, "PlanDive")->trigger();
        actionOf(active, "PlanDive")->trigger();
    });
    step(QStringLiteral("not a whole number"), [&] { type(passive, "Tmin_h", QStringLiteral("x")); });
    step(QStringLiteral("the other separator"),
         [&] { type(passive, "overmi_h", QStringLiteral("0") + otherSeparator + QStringLiteral("5")); });
    step(QStringLiteral("a decimal"), [&] {
        type(passive, "overmi_h", QStringLiteral("0") + separator + QStringLiteral("5"));
        press(passive, "overmin", Qt::Key_End);
    });
    // Typed slider values the sliders refuse, each in its box while the edit is open; Escape leaves it.
    const auto typeValue = [&](const char* sliderName, const QString& text) {
        press(passive, sliderName, Qt::Key_F2);
        type(passive, (QByteArray(sliderName) + "_edit").constData(), text);
        QTest::keyClick(lineEditOf(passive, (QByteArray(sliderName) + "_edit").constData()), Qt::Key_Return);
        QTest::keyClick(lineEditOf(passive, (QByteArray(sliderName) + "_edit").constData()), Qt::Key_Escape);
    };
    step(QStringLiteral("a typed value between whole steps"),
         [&] { typeValue("Kquot_trackbar", QStringLiteral("25") + separator + QStringLiteral("5")); });
    step(QStringLiteral("a typed value between tenths"),
         [&] { typeValue("overmax", QStringLiteral("2") + separator + QStringLiteral("05")); });
    step(QStringLiteral("a typed value beyond the bounds"), [&] { typeValue("Tmax", QStringLiteral("70")); });
    // 50 % O2 at 0 and 30 m: the pO2 is above its lower limit at the minimum depth, above its upper
    // limit at the maximum depth.
    step(QStringLiteral("a rich dosage gas"), [&] { type(passive, "fo2dosi_box", QStringLiteral("50")); });
    step(QStringLiteral("no band"), [&] { type(passive, "fo2dosi_box", QStringLiteral("5")); });
    step(QStringLiteral("no dosage"), [&] {
        type(active, "Tmax_h", QStringLiteral("30"));
        press(active, "pomin", Qt::Key_End);
    });
    // Both sheets with warnings: the passive pO2 too low, no dosage for the active limits.
    walkSheet(plans, core::Calculator::Passive, QStringLiteral("PassiveSheet"));
    walkSheet(plans, core::Calculator::Active, QStringLiteral("ActiveSheet"));
    // 40 m with a minimum pO2 of 0.4 bar: a dosage below 0 l/min.
    step(QStringLiteral("a negative dosage"), [&] {
        type(active, "Tmax_h", QStringLiteral("40"));
        press(active, "Tmax", Qt::Key_End);
    });
    // -10 m: no pressure at the maximum depth, hence no dosage gas. The minus goes in front of "10",
    // since "-" on its own is refused.
    step(QStringLiteral("no pressure"), [&] {
        type(active, "Tmax_l", QStringLiteral("10"));
        QLineEdit* lowest = lineEditOf(active, "Tmax_l");
        QTest::keyClick(lowest, Qt::Key_Home);
        QTest::keyClicks(lowest, QStringLiteral("-"));
        press(active, "Tmax", Qt::Key_Home);
    });
    // The start values, then 0 m: a dosage gas of more than 100 % O2.
    step(QStringLiteral("an impossible dosage gas"), [&] {
        click(active, "Startwerte");
        type(active, "Tmax_l", QStringLiteral("0"));
        press(active, "Tmax", Qt::Key_Home);
    });
    step(QStringLiteral("division by zero"), [&] {
        type(passive, "kquot_trackbar_l", QStringLiteral("1"));
        press(passive, "Kquot_trackbar", Qt::Key_Home);
    });
    step(QStringLiteral("PDF of a failed computation"),
         [&] { plans.savePdfFile(core::Calculator::Passive, scratchFile("plan.pdf")); });
    step(QStringLiteral("a missing plan"), [&] { plans.openPlanFile(scratchFile("missing.mixolant")); });
    step(QStringLiteral("not a plan"), [&] {
        writeFile(scratchFile("empty.mixolant"), "{}");
        plans.openPlanFile(scratchFile("empty.mixolant"));
    });
    // The deepest plan either calculator takes, K back in its range: the longest numbers a sheet holds.
    step(QStringLiteral("the deepest plans"), [&] {
        type(passive, "kquot_trackbar_l", QStringLiteral("15"));
        type(passive, "fo2dosi_box", QStringLiteral("40"));
        type(passive, "Tmax_h", QStringLiteral("2147483647"));
        press(passive, "Tmax", Qt::Key_End);
        type(active, "Tmax_h", QStringLiteral("2147483647"));
        press(active, "Tmax", Qt::Key_End);
    });
    walkSheet(plans, core::Calculator::Passive, QStringLiteral("DeepPassiveSheet"));
    walkSheet(plans, core::Calculator::Active, QStringLiteral("DeepActiveSheet"));
    step(QStringLiteral("about"), [&] { actionOf(active, "About")->trigger(); });
    step(QStringLiteral("manual"), [&] { actionOf(passive, "Manual")->trigger(); });
    if (auto* manual = passive->findChild<shell::ManualViewer*>())
        manual->close();

    // Qt's own texts: what a right click on an edit box shows.
    const std::unique_ptr<QMenu> menu(lineEditOf(passive, "Tmin_l")->createStandardContextMenu());
    Walker walker(QStringLiteral("context menu"));
    walker.walkActions(QStringLiteral("Form2/ClientArea/Tmin_l/contextMenu"), menu->actions());
    walker.print();
    return 0;
}
