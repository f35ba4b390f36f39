#include "supply/dosagesupplysection.h"

#include "supply/dosagesupplytexts.h"

#include "core/numbertext.h"
#include "core/resultwords.h"
#include "forms/controls.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"

#include <QAnyStringView>
#include <QCoreApplication>

using forms::Face;
using forms::Label;
using forms::makeFont;
using forms::Style;

namespace supply {

namespace {

QFont titleFont() { return makeFont(Face::SansSerif, 13, Style::Bold); }
QFont listCaptionFont() { return makeFont(Face::SansSerif, 11); }
QFont captionFont() { return makeFont(Face::SansSerif, 13); }
QFont unitFont() { return makeFont(Face::SansSerif, 13, Style::Bold); }
QFont resultFont() { return makeFont(Face::SansSerif, 13, Style::Bold); }

constexpr int kMargin = 12;           // px from the frame
constexpr int kListTop = 44;          // the lists, their captions above them
constexpr int kResultTop = 80;        // the first row of results
constexpr int kResultStep = 22;       // between rows of results
constexpr int kValueOffset = 180;     // from a result's caption to its value, left column
constexpr int kRightValueOffset = 56; // the same, right column

QString translated(const char* text) { return QCoreApplication::translate("core::DosageSupply", text); }

Label* label(QWidget* parent, const QString& name, int left, int top, const QFont& font, const QString& text)
{
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->move(left, top);
    l->setCaption(text);
    return l;
}

} // namespace

DosageSupplySection::DosageSupplySection(core::Calculator calculator, int width, QWidget* parent)
    : QWidget(parent), m_inputs(core::supplyStartValues())
{
    m_calculator = calculator;
    m_separator = QString(core::decimalSeparator()).toStdString();
    setObjectName(QStringLiteral("DosageSupply"));
    resize(width, kHeight);
    (new forms::Bevel(this))->setGeometry(0, 0, width, kHeight);
    label(this, QStringLiteral("supply_title"), kMargin, 6, titleFont(), DosageSupplyTexts::title());

    const int column = (width - 2 * kMargin) / int(core::supplyInputRows().size());
    int left = kMargin;
    for (const core::SupplyInputRow& row : core::supplyInputRows()) {
        const QString name = QString::fromLatin1(row.list);
        label(this, name + QStringLiteral("_caption"), left, kListTop - 16, listCaptionFont(), translated(row.caption));
        auto* list = new forms::ComboBox(this);
        list->setObjectName(name);
        list->setGeometry(left, kListTop, 65, 21);
        for (const std::string& item : row.items)
            list->addItem(core::localizedDecimal(QString::fromStdString(item)));
        list->setEditText(core::localizedDecimal(QString::fromLatin1(row.start)));
        m_lists.push_back(list);
        m_readTexts.push_back(list->text()); // what m_inputs starts from
        m_refused.emplace_back();
        label(this, name + QStringLiteral("_unit"), left + 70, kListTop + 2, unitFont(), QString::fromUtf8(row.unit));
        left += column;
    }

    // Three rows on the left (gas), two on the right (exposure).
    const int rightColumn = width / 2 + 60;
    int index = 0;
    for (const core::SupplyResultRow& row : core::supplyResultRows()) {
        const bool right = index >= 3;
        const int captionLeft = right ? rightColumn : kMargin;
        const int top = kResultTop + (right ? index - 3 : index) * kResultStep;
        const QString name = QString::fromLatin1(row.objectName);
        label(this, name + QStringLiteral("_caption"), captionLeft, top, captionFont(),
              translated(row.caption) + QLatin1Char(':'));
        Label* value =
            label(this, name, captionLeft + (right ? kRightValueOffset : kValueOffset), top, resultFont(), name);
        Label* unit = label(this, name + QStringLiteral("_unit"), 0, top, unitFont(), QString::fromUtf8(row.unit));
        m_results.push_back({value, unit});
        ++index;
    }

    forms::applyControlTexts(*this, DosageSupplyTexts::controls(calculator));
}

void DosageSupplySection::setOnChange(std::function<void()> handler)
{
    for (forms::ComboBox* list : m_lists)
        list->setOnChange(handler);
}

void DosageSupplySection::setTabOrderAfter(QWidget* previous)
{
    for (forms::ComboBox* list : m_lists) {
        QWidget::setTabOrder(previous, list);
        previous = list;
    }
}

void DosageSupplySection::readInputs()
{
    // A text read before is not read again (every step of every slider comes here).
    m_changed.clear();
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        const QString text = m_lists[i]->text();
        if (text == m_readTexts[i])
            continue;
        m_readTexts[i] = text;
        m_changed.push_back(i);
        try {
            m_inputs.*core::supplyInputRows()[i].field = core::storeDouble(core::parseDecimal(text));
            m_refused[i].reset();
        } catch (const core::ConversionError&) {
            m_refused[i] = text; // the input keeps its number; the results it feeds say there is none
        }
    }
}

void DosageSupplySection::listChanged()
{
    m_stateTexts.clear(); // the user's text: the state's next one is compared with the list again
    readInputs();
    if (m_shown)
        showIfChanged();
    for (const std::size_t i : m_changed) {
        if (!m_refused[i])
            continue;
        try {
            core::parseDecimal(*m_refused[i]);
        } catch (core::ConversionError& error) {
            error.setInput(translated(core::supplyInputRows()[i].caption).toStdU16String());
            throw;
        }
    }
}

void DosageSupplySection::restoreStartValues()
{
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        m_lists[i]->setEditText(core::localizedDecimal(QString::fromLatin1(core::supplyInputRows()[i].start)));
}

std::string DosageSupplySection::listText(std::size_t list) const { return m_lists[list]->text().toStdString(); }

void DosageSupplySection::showListText(std::size_t list, const std::string& text)
{
    // Compared with the list only where the state's text changed since (typing changes both).
    m_stateTexts.resize(m_lists.size());
    if (m_stateTexts[list] && *m_stateTexts[list] == text)
        return;
    if (!QAnyStringView::equal(m_lists[list]->text(), QUtf8StringView(text)))
        m_lists[list]->setEditText(QString::fromStdString(text));
    m_stateTexts[list] = text;
}

void DosageSupplySection::showFor(const core::SupplySource& source)
{
    m_source = source;
    m_notCurrent.reset();
    showIfChanged();
}

void DosageSupplySection::showNotCurrent(const core::NotCurrent& reason)
{
    m_notCurrent = reason;
    showIfChanged();
}

void DosageSupplySection::showIfChanged()
{
    // A step of a slider that moves neither the flow, the gas nor the pO2 at the maximum depth (the
    // minimum depth, say) leaves the section as it is.
    if (m_shown && m_source == m_shownSource && m_inputs == m_shownInputs && m_refused == m_shownRefused
        && m_notCurrent == m_shownNotCurrent)
        return;
    showResults();
}

void DosageSupplySection::showResults()
{
    const core::Figure<core::UsableGas>& usable =
        m_usableGas.usableGas(m_inputs.cylinder(), m_source.dosage.oxygenFraction);
    m_view = core::supplyView(usable, m_source, m_inputs.diveTime);
    core::showListsWithoutNumber(m_view, m_refused);
    if (m_notCurrent)
        core::showNotCurrent(m_view, *m_notCurrent);
    m_shown = true;
    m_shownSource = m_source;
    m_shownInputs = m_inputs;
    m_shownRefused = m_refused;
    m_shownNotCurrent = m_notCurrent;

    const core::SupplyResultView* views[] = {&m_view.usable, &m_view.minutes, &m_view.needed, &m_view.cns, &m_view.otu};
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const core::SupplyResultView& shown = *views[i];
        Label* value = m_results[i].value;
        value->setCaption(shown.text);
        value->setColor(shown.red ? Label::Color::Red : Label::Color::BtnFace);
        value->setNotCurrent(shown.notCurrent);
        forms::describe(*value, shown.description);
        // A red result says its warning in the tool tip too, and a result without a number or not
        // current why (the usable gas's tool tip is set below).
        if (i > 0)
            forms::warnInToolTip(*value,
                                 shown.red || shown.notCurrent || !shown.number ? shown.description : QString());
        // The unit stands right after the number; a word needs none.
        Label* unit = m_results[i].unit;
        unit->move(value->x() + value->width() + 4, value->y());
        unit->setVisible(shown.number && !unit->text().isEmpty());
    }
    if (m_usableToolTipIdeal != m_view.idealUsable) {
        m_usableToolTip = QString::fromStdString(
            core::u8::sectionResultToolTip(m_calculator, "gas_usable", m_separator, m_view.idealUsable.toStdString()));
        m_usableToolTipIdeal = m_view.idealUsable;
    }
    QString usableToolTip = m_usableToolTip;
    if (m_view.usable.red || m_view.usable.notCurrent || !m_view.usable.number)
        usableToolTip += QStringLiteral("\n\n") + m_view.usable.description;
    if (m_results[0].value->toolTip() != usableToolTip)
        m_results[0].value->setToolTip(usableToolTip);
}

} // namespace supply
