// mixolant_textwalk: starts as the program does (its command line, its translators, its windows),
// goes where a user can go (both calculators, both charts, error boxes, a chart without a band, a
// result in each of the states its description tells apart, an edit box's context menu) and prints
// every text each step shows, a screen reader's texts included, one line each:
//     <step> TAB <widget path> TAB <property> TAB <text>
// Line breaks and tabs in a text are written as \n and \t. Usage:
//     mixolant_textwalk [--untranslated] [program arguments]
// --untranslated installs no translator: the texts as they are written.
#include "active/activewindow.h"
#include "core/numbertext.h"
#include "forms/application.h"
#include "forms/commandline.h"
#include "forms/controls.h"
#include "forms/language.h"
#include "passive/passivewindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMetaProperty>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Properties that hold no text a user reads, or repeat another one.
const QSet<QByteArray> kSkippedProperties = {"objectName", "styleSheet",   "windowFilePath", "inputMask",
                                             "html",       "markdown",     "displayText",    "selectedText",
                                             "windowRole", "documentTitle"};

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
        if (!text.isEmpty())
            m_lines << QStringList{m_step, path, what, escaped(text)}.join(QLatin1Char('\t'));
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
    const forms::CommandLine commandLine(arguments);
    std::optional<forms::Translations> translations;
    if (!untranslated)
        translations.emplace(commandLine.language().value_or(forms::userLanguage()));
    if (commandLine.failed()) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.errorText()));
        return 1;
    }
    forms::Application application;
    auto* passive = application.createForm<PassiveWindow>();
    auto* active = application.createForm<ActiveWindow>();
    passive->setOnOpenActive([active] { forms::Form::bringToFront(active); });
    passive->show();

    const QString separator = core::decimalSeparator();
    const QString otherSeparator = separator == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");

    step(QStringLiteral("start"), [&] {
        click(passive, "AktiveScr");
        click(passive, "Diagramm");
        click(active, "Diagramm");
    });
    step(QStringLiteral("not a whole number"), [&] { type(passive, "Tmin_h", QStringLiteral("x")); });
    step(QStringLiteral("the other separator"),
         [&] { type(passive, "overmi_h", QStringLiteral("0") + otherSeparator + QStringLiteral("5")); });
    step(QStringLiteral("a decimal"), [&] {
        type(passive, "overmi_h", QStringLiteral("0") + separator + QStringLiteral("5"));
        press(passive, "overmin", Qt::Key_End);
    });
    // 50 % O2 at 0 and 30 m: the pO2 is above its lower limit at the minimum depth, above its upper
    // limit at the maximum depth.
    step(QStringLiteral("a rich dosage gas"), [&] { type(passive, "fo2dosi_box", QStringLiteral("50")); });
    step(QStringLiteral("no band"), [&] { type(passive, "fo2dosi_box", QStringLiteral("5")); });
    step(QStringLiteral("no dosage"), [&] {
        type(active, "Tmax_h", QStringLiteral("30"));
        press(active, "pomin", Qt::Key_End);
    });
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

    // Qt's own texts: what a right click on an edit box shows.
    const std::unique_ptr<QMenu> menu(lineEditOf(passive, "Tmin_l")->createStandardContextMenu());
    Walker walker(QStringLiteral("context menu"));
    walker.walkActions(QStringLiteral("Form2/Tmin_l/contextMenu"), menu->actions());
    walker.print();
    return 0;
}
