// What the desktop shows over a fixed walk of user steps through both calculators and their
// dosage-gas section, in German and in English: the file the web page is compared with
// (tests/web/shown-states.txt, written by `make web-golden`). The real windows are driven as a user
// drives them, and every result is read as a user and a screen reader meet it.
//
// One line per fact, tab-separated:
//   start <passive|active> <de|en>     a fresh window in that language (its separator: "," or ".")
//   move <slider> <position>           a slider moved to a position (one user step)
//   enter <box or list> <text>         a box's or list's whole text replaced in one user action
//   click <button>                     a button clicked
//   error <text>                       an error box that step showed
//   look <id> <text> <red|-> <current|stale> <name> <description>
//                                      what a result shows now
//   look <id> <text>                   a slider's position, a value label's text
//                                      (a look is written after a step only where it differs from
//                                      the last one)
//   state                              the end of a step: the page must show every last look

#include "active/activewindow.h"
#include "core/calculators.h"
#include "core/numbertext.h"
#include "core/supplysection.h"
#include "passive/passivewindow.h"
#include "portability/splitmix64.h"
#include "shell/language.h"
#include "support/resultlook.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <map>
#include <memory>

namespace {

struct Controls {
    QStringList sliders;
    QStringList valueLabels;
    QStringList bounds;
    std::map<QString, QStringList> lists; // the entries each list offers
    QStringList results;
};

template <class Model>
Controls controlsOf(const core::Description<Model>& description, const QStringList& results)
{
    Controls c;
    for (const auto& row : description.sliders) {
        c.sliders << QString::fromLatin1(row.slider);
        c.valueLabels << QString::fromLatin1(row.valueLabel);
        c.bounds << QString::fromLatin1(row.lowerBox) << QString::fromLatin1(row.upperBox);
    }
    for (const auto& row : description.lists) {
        QStringList entries;
        for (const std::string& item : row.items)
            entries << core::localizedDecimal(QString::fromStdString(item));
        c.lists[QString::fromLatin1(row.list)] = entries;
    }
    for (const auto& row : core::supplyInputRows()) {
        QStringList entries;
        for (const std::string& item : row.items)
            entries << core::localizedDecimal(QString::fromStdString(item));
        c.lists[QString::fromLatin1(row.list)] = entries;
    }
    c.results = results;
    for (const auto& row : core::supplyResultRows())
        c.results << QString::fromLatin1(row.objectName);
    return c;
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

class Walk {
public:
    Walk(QTextStream& out, QWidget* window, const Controls& controls, std::uint64_t seed)
        : m_out(out), m_window(window), m_controls(controls), m_random(seed)
    {}

    // Fixed steps first (each "verb id [text]"), then `steps` random ones.
    void run(const QStringList& fixed, int steps)
    {
        record();
        for (const QString& line : fixed) {
            const QStringList parts = line.split(QLatin1Char(' '));
            m_out << parts.join(QLatin1Char('\t')) << '\n';
            const QByteArray name = parts[1].toLatin1();
            if (parts[0] == QLatin1String("move"))
                slider(m_window, name.constData())->moveByUser(parts[2].toInt());
            else if (parts[0] == QLatin1String("click"))
                QTest::mouseClick(button(m_window, name.constData()), Qt::LeftButton);
            else if (auto* box = m_window->findChild<QComboBox*>(parts[1]))
                enterListText(box, parts.value(2));
            else
                pasteInto(edit(m_window, name.constData()), parts.value(2));
            settle();
            record();
        }
        for (int i = 0; i < steps; ++i) {
            step();
            record();
        }
    }

private:
    void step()
    {
        const int kind = int(m_random.between(0, 99));
        if (kind < 60) {
            const QString name = m_controls.sliders[m_random.between(0, int(m_controls.sliders.size()) - 1)];
            auto* bar = slider(m_window, name.toLatin1().constData());
            const int position = int(m_random.between(bar->min(), bar->max()));
            m_out << "move\t" << name << '\t' << position << '\n';
            bar->moveByUser(position);
        } else if (kind < 72) {
            const QString name = m_controls.bounds[m_random.between(0, int(m_controls.bounds.size()) - 1)];
            const QString text = QString::number(m_random.between(-2, 90));
            m_out << "enter\t" << name << '\t' << text << '\n';
            pasteInto(edit(m_window, name.toLatin1().constData()), text);
        } else {
            auto it = m_controls.lists.begin();
            std::advance(it, m_random.between(0, int(m_controls.lists.size()) - 1));
            QString text;
            const int choice = int(m_random.between(0, 19));
            if (choice == 0)
                text = QStringLiteral("x");
            else if (choice == 1)
                text = QString();
            else
                text = it->second[m_random.between(0, int(it->second.size()) - 1)];
            m_out << "enter\t" << it->first << '\t' << text << '\n';
            enterListText(list(m_window, it->first.toLatin1().constData()), text);
        }
        settle();
    }

    void settle()
    {
        QApplication::processEvents();
        for (const QString& text : m_errors.texts())
            m_out << "error\t" << oneLine(text) << '\n';
        m_errors.clear();
    }

    void record()
    {
        for (const QString& name : m_controls.sliders) {
            const QString line = QString::number(slider(m_window, name.toLatin1().constData())->position());
            write(name, line);
        }
        for (const QString& name : m_controls.valueLabels)
            write(name, oneLine(label(m_window, name.toLatin1().constData())->caption()));
        for (const QString& name : m_controls.results) {
            QWidget* result = m_window->findChild<QWidget*>(name);
            const ResultLook look = lookOf(m_window, name.toLatin1().constData());
            const QString line = oneLine(look.text) + QLatin1Char('\t') + (look.red ? "red" : "-") + QLatin1Char('\t')
                                 + (look.notCurrent ? "stale" : "current") + QLatin1Char('\t')
                                 + oneLine(heardName(result)) + QLatin1Char('\t') + oneLine(look.heard);
            write(name, line);
        }
        m_out << "state\n";
    }

    void write(const QString& name, const QString& line)
    {
        QString& last = m_last[name];
        if (last != line)
            m_out << "look\t" << name << '\t' << line << '\n';
        last = line;
    }

    QTextStream& m_out;
    QWidget* m_window;
    const Controls& m_controls;
    SplitMix64 m_random;
    ErrorBoxes m_errors;
    std::map<QString, QString> m_last;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int steps = args.size() > 2 ? args[2].toInt() : 1000;
    QFile file(args.size() > 1 ? args[1] : QStringLiteral("shown-states.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&file);
    out << "# What the desktop shows over a fixed walk of user steps (make web-golden); do not edit.\n";

    std::uint64_t seed = 31000;
    for (const auto& [code, language, separator] : {std::tuple{"de", shell::Language::German, QLatin1Char(',')},
                                                    std::tuple{"en", shell::Language::English, QLatin1Char('.')}}) {
        shell::Translations translations(language);
        core::setDecimalSeparator(separator);
        // The lists' entries as the windows spell them, with this separator.
        const Controls passive =
            controlsOf(core::passiveDescription(), {"Label18", "Label21", "Label39", "Label42", "Label33", "Label36"});
        const Controls active = controlsOf(core::activeDescription(), {"Edit13", "Edit14", "Label18", "Label20"});
        {
            PassiveWindow window;
            window.show();
            out << "start\tpassive\t" << code << '\n';
            // K times the pressure 1 (a division by zero), a dump ratio of 0, and back.
            Walk(out, &window, passive, ++seed)
                .run({"enter kquot_trackbar_l 1", "move Kquot_trackbar 1", "move Kquot_trackbar 25",
                      "enter r_trackbar_l 0", "move r_trackbar 0", "move r_trackbar 10", "enter Tmax_h 250",
                      "move Tmax 250", "enter fo2dosi_box 1e400", "enter fo2dosi_box 40"},
                     steps);
        }
        {
            ActiveWindow window;
            window.show();
            out << "start\tactive\t" << code << '\n';
            Walk(out, &window, active, ++seed)
                .run({"move overmax 3", "move overmin 40", "enter poma_h 40", "move pomax 40", "click Startwerte"},
                     steps);
        }
    }
    return 0;
}
