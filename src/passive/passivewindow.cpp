#include "passive/passivewindow.h"

#include "passive/passivechartwindow.h"

#include "core/calculators.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "core/supplysection.h"
#include "forms/application.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"
#include "supply/dosagesupplysection.h"

#include <algorithm>
#include <utility>

using core::formatFixed;
using core::localizedDecimal;
using forms::Face;
using forms::Label;
using forms::makeFont;
using forms::Style;

namespace {

QFont titleFont() { return makeFont(Face::Serif, 32); }
QFont subtitleFont() { return makeFont(Face::Serif, 19); }
QFont captionFont() { return makeFont(Face::SansSerif, 13); }
QFont unitFont() { return makeFont(Face::SansSerif, 13, Style::Bold); }
// The input values and the rows of results, captions included.
QFont valueFont() { return makeFont(Face::SansSerif, 16, Style::Bold); }
QFont listCaptionFont() { return makeFont(Face::SansSerif, 11); }

// px: the right edge of the frame Bevel1 (8 + 673) and the room a caption keeps from it.
constexpr int kInputFrameRight = 681;
constexpr int kFrameMargin = 5;

// A list's caption ends inside the frame: one longer than the German (a translation) moves left
// by what it would reach into the frame or beyond.
void keepInsideFrame(QWidget& caption)
{
    const int over = caption.x() + caption.width() - (kInputFrameRight - kFrameMargin);
    if (over > 0)
        caption.move(caption.x() - over, caption.y());
}
QFont warningFont() { return makeFont(Face::SansSerif, 13, Style::Italic); }

} // namespace

PassiveWindow::PassiveWindow(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2")); // the designed caption, a name rather than a text: not translated
    move(255, 176);
    // The client area of the 743 x 501 window (735 x 467), with the dosage-gas section below it.
    resize(735, 467 + supply::DosageSupplySection::kHeight + 8);
    createControls();
    forms::applyControlTexts(*this, PassiveWindowTexts::controls());
    wireEvents();
    setTabOrder();
    m_sliderInputs.front().slider()->setFocus();
}

void PassiveWindow::createControls()
{
    // Frames first, so that they stay behind the controls they surround.
    add<forms::Bevel>("Bevel1", 8, 80, 673, 169);
    add<forms::Bevel>("Bevel3", 8, 312, 673, 81);

    addCaption("Label1", 96, 8, 89, 35, titleFont(), tr("Mixolant für passive SCR"))->setTextColor(forms::clBlue);
    addCaption("Label2", 96, 48, 54, 21, subtitleFont(), tr("(mit konstantem Volumenverhältnis)    "));
    const auto& inputs = core::passiveDescription();
    // Each input: its caption, its slider with the bound boxes and the value label, its unit.
    for (const auto& row : inputs.sliders) {
        const core::SliderPlace& place = row.place;
        addCaption(place.captionLabel, place.caption.left, place.caption.top, place.caption.width, place.caption.height,
                   captionFont(), QString::fromStdString(row.captionText()));
        m_sliderInputs.push_back(addSliderInput(row, valueFont()));
        if (place.unitLabel)
            addCaption(place.unitLabel, place.unit.left, place.unit.top, place.unit.width, place.unit.height,
                       unitFont(), QString::fromUtf8(row.unit));
    }
    const qsizetype inputControls = clientArea()->children().size();
    m_surfacePressureCaption = addCaption("Label9", 592, 88, 32, 13, listCaptionFont(),
                                          QString::fromStdString(inputs.list("surfacePressure").shownCaption()));
    m_dosageGasO2Caption = addCaption("Label31", 584, 184, 38, 13, listCaptionFont(),
                                      QString::fromStdString(inputs.list("dosageGasO2").shownCaption()));
    addCaption("Label16", 72, 264, 65, 20, valueFont(), tr(" inspiratorischer pO2:"));
    addCaption("Label17", 288, 264, 65, 20, valueFont(), tr("min"));
    m_pio2AtMinDepth = addLabel("Label18", 352, 264, 65, 20, valueFont());
    addCaption("Label19", 408, 264, 65, 20, valueFont(), tr("bar"));
    addCaption("Label20", 520, 264, 65, 20, valueFont(), tr("max"));
    m_pio2AtMaxDepth = addLabel("Label21", 560, 264, 65, 20, valueFont());
    addCaption("Label22", 608, 264, 65, 20, valueFont(), tr("bar"));
    addCaption("Label30", 72, 288, 65, 20, valueFont(), tr(" insp. O2 Anteil: "));
    addCaption("Label38", 288, 288, 65, 20, valueFont(), tr("min"));
    m_fio2AtMinDepth = addLabel("Label39", 352, 288, 65, 20, valueFont());
    addCaption("Label40", 408, 288, 65, 20, valueFont(), tr("%"));
    addCaption("Label41", 520, 288, 65, 20, valueFont(), tr("max"));
    m_fio2AtMaxDepth = addLabel("Label42", 560, 288, 65, 20, valueFont());
    addCaption("Label43", 608, 288, 65, 20, valueFont(), tr("%"));
    addCaption("Label29", 80, 400, 65, 20, valueFont(), tr(" Effektive Dosierung:"));
    addCaption("Label32", 288, 400, 65, 20, valueFont(), tr("min"));
    m_dosageAtMinDepth = addLabel("Label33", 360, 400, 65, 20, valueFont());
    addCaption("Label34", 424, 400, 65, 20, valueFont(), tr("l/min"));
    addCaption("Label35", 512, 400, 65, 20, valueFont(), tr("max"));
    m_dosageAtMaxDepth = addLabel("Label36", 576, 400, 65, 20, valueFont());
    addCaption("Label37", 616, 400, 65, 20, valueFont(), tr("l/min"));
    addCaption("Label45", 336, 432, 55, 16, warningFont(),
               tr("TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!"))
        ->setTextColor(forms::clRed);
    addCaption("Label44", 408, 448, 38, 13, font(), forms::Application::creditLine());
    // A screen reader meets these labels between the lines of inputs where they stand: each before
    // the caption of the first input below it.
    const QObjectList labels = clientArea()->children().mid(inputControls);
    for (QObject* child : labels) {
        auto* label = qobject_cast<QWidget*>(child);
        for (const auto& row : inputs.sliders)
            if (label && row.place.caption.top > label->y()) {
                label->stackUnder(findChild<QWidget*>(QString::fromLatin1(row.place.captionLabel)));
                break;
            }
    }

    bringSliderInputsForward();

    auto list = [this](const char* name, int left, int top, const core::ListDescription<core::PassiveScrModel>& row) {
        auto* c = add<forms::ComboBox>(name, left, top, 65, 21);
        for (const std::string& item : row.items)
            c->addItem(localizedDecimal(QString::fromStdString(item)));
        c->setEditText(localizedDecimal(QString::fromLatin1(row.start)));
        return c;
    };
    m_surfacePressureList = list("pamb_box", 600, 112, inputs.list("surfacePressure"));
    m_dosageGasO2List = list("fo2dosi_box", 600, 200, inputs.list("dosageGasO2"));

    m_endButton = addButton("Button1", 624, 24, 41, 25, tr("Ende"));
    m_activeScrButton = addButton("AktiveScr", 536, 24, 81, 25, tr("Aktive SCR"));
    m_chartButton = addButton("Diagramm", 456, 24, 73, 25, tr("Diagramm"));

    m_supply = new supply::DosageSupplySection(core::Calculator::Passive, 673, clientArea());
    m_supply->move(8, 467);
}

void PassiveWindow::wireEvents()
{
    m_endButton->setOnClick([this] { close(); });
    m_activeScrButton->setOnClick([this] {
        if (m_openActive)
            m_openActive();
    });
    m_chartButton->setOnClick([this] { showChart(); });

    // Every input's event goes to the state; what the widgets then show comes from it.
    const auto handing = [this](std::function<void()> operation) {
        return fromUser([this, operation = std::move(operation)](const std::string& separator) {
            m_state.setSeparator(separator);
            operation();
            showState();
        });
    };
    for (const SliderInput& input : m_sliderInputs)
        input.handTo(m_state, handing);
    m_surfacePressureList->setOnChange(
        handing([this] { m_state.setListText("surfacePressure", m_surfacePressureList->text().toStdString()); }));
    m_dosageGasO2List->setOnChange(
        handing([this] { m_state.setListText("dosageGasO2", m_dosageGasO2List->text().toStdString()); }));

    // The section's lists are no input of the calculator: they change the section alone.
    m_supply->setOnChange(announcing([this] {
        const auto& rows = core::supplyInputRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_state.setSectionListText(rows[i].key, m_supply->listText(i));
        m_supply->listChanged();
    }));
}

void PassiveWindow::setTabOrder()
{
    std::vector<std::pair<int, QWidget*>> places{{4, m_surfacePressureList},
                                                 {15, m_dosageGasO2List},
                                                 {16, m_endButton},
                                                 {21, m_activeScrButton},
                                                 {22, m_chartButton}};
    for (const SliderInput& input : m_sliderInputs)
        for (const auto& place : input.tabPlaces())
            places.push_back(place);
    Form::setTabOrder(std::move(places));
    m_supply->setTabOrderAfter(m_chartButton);
}

const PassiveWindow::SliderInput& PassiveWindow::sliderInput(const char* key) const
{
    return forms::inputWithKey(m_sliderInputs, key);
}

double PassiveWindow::depthRangeEnd() const { return m_state.depthRangeEnd(); }

std::vector<const QWidget*> PassiveWindow::resultControls() const
{
    // Each row from its caption to its last unit.
    QStringList names{"Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22",
                      "Label30", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43",
                      "Label29", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37"};
    for (const core::SupplyResultRow& row : core::supplyResultRows())
        for (const char* part : {"_caption", "", "_unit"})
            names << QString::fromLatin1(row.objectName) + QLatin1String(part);
    return controlsNamed(names);
}

// ---- Activation --------------------------------------------------------------------------

void PassiveWindow::FormActivate()
{
    showCaptions();
    if (auto* caption = findChild<QWidget*>(QStringLiteral("Label31")))
        keepInsideFrame(*caption);
    // Start values, the bound boxes' start texts, start ranges and positions, computed.
    m_state.setSeparator(QString(core::decimalSeparator()).toStdString());
    m_state.activate();
    showState();
}

void PassiveWindow::showChart()
{
    // The chart window is made at the first click and kept, so later clicks bring the same one to
    // the front. It holds a reference to this window and takes the model and the depth range from
    // it.
    if (!m_chart)
        m_chart = new PassiveChartWindow(*this);
    bringToFront(m_chart);
}

// ---- The state shown -----------------------------------------------------------------------

std::optional<QString> PassiveWindow::applyPlan(const core::Plan& plan)
{
    m_state.setSeparator(QString(core::decimalSeparator()).toStdString());
    if (const std::optional<std::string> refused = m_state.apply(plan))
        return QString::fromStdString(*refused);
    announcing([this] { showState(); })();
    return std::nullopt;
}

void PassiveWindow::showState()
{
    showingState([this] {
        for (const SliderInput& input : m_sliderInputs)
            input.show(m_state);
        const std::pair<forms::ComboBox*, const char*> lists[] = {{m_surfacePressureList, "surfacePressure"},
                                                                  {m_dosageGasO2List, "dosageGasO2"}};
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            // Compared with the list only where the state's text changed since (typing changes both).
            const std::string& text = m_state.listText(lists[i].second);
            if (m_shownListTexts[i] && *m_shownListTexts[i] == text)
                continue;
            if (!QAnyStringView::equal(lists[i].first->text(), QUtf8StringView(text)))
                lists[i].first->setEditText(QString::fromStdString(text));
            m_shownListTexts[i] = text;
        }
        const auto& rows = core::supplyInputRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_supply->showListText(i, m_state.sectionListText(rows[i].key));
        m_supply->readInputs();
        if (const std::exception_ptr& failure = m_state.computeFailure()) {
            showNotCurrent(notCurrentAfter(failure));
        } else if (!m_state.notCurrent()) {
            m_notCurrent.reset();
            showResults();
            m_supply->showFor(core::supplySource(m_state.shownModel()));
        }
    });
    // The error box, shown by the dispatch point as for any handler's error.
    if (const std::exception_ptr& failure = m_state.failure())
        std::rethrow_exception(failure);
}

core::NotCurrent PassiveWindow::notCurrentAfter(const std::exception_ptr& failure) const
{
    try {
        std::rethrow_exception(failure);
    } catch (const core::ConversionError& error) {
        // A list's text, named by the caption the window shows beside it.
        const Label* caption =
            m_state.refusedList() == std::optional<std::size_t>(0) ? m_surfacePressureCaption : m_dosageGasO2Caption;
        return core::notCurrentAfter(error, caption->caption());
    } catch (const core::Error& error) {
        return core::notCurrentAfter(error);
    }
}

void PassiveWindow::showNotCurrent(const core::NotCurrent& reason)
{
    // The results keep their texts, but none reads as a current verdict or warning.
    m_notCurrent = reason;
    const QString words = reason.words();
    for (Label* result : {m_pio2AtMinDepth, m_pio2AtMaxDepth, m_fio2AtMinDepth, m_fio2AtMaxDepth, m_dosageAtMinDepth,
                          m_dosageAtMaxDepth}) {
        result->setNotCurrent(true);
        forms::describe(*result, words);
        forms::warnInToolTip(*result, words);
    }
    m_supply->showNotCurrent(reason);
}

void PassiveWindow::showResults()
{
    const core::PassiveScrModel& model = m_state.shownModel();
    const core::PassiveResultsShown& shown = m_shownResults.showResults(model);
    // Each result also says in words what its colour or its "Err" means; a pO2 beyond a limit with
    // as many digits as it takes to see that it lies beyond.
    showResult(*m_pio2AtMinDepth, shown.pio2AtMinDepth,
               m_pio2WordsAtMin.of(m_texts, shown.pio2AtMinDepth, model.pio2min, core::kPio2AtMinDepthDecimals));
    showResult(*m_pio2AtMaxDepth, shown.pio2AtMaxDepth,
               m_pio2WordsAtMax.of(m_texts, shown.pio2AtMaxDepth, model.pio2max, core::kPio2AtMaxDepthDecimals));
    showResult(*m_fio2AtMinDepth, shown.fio2AtMinDepth, m_texts.resultWords(shown.fio2AtMinDepth.concern));
    showResult(*m_fio2AtMaxDepth, shown.fio2AtMaxDepth, m_texts.resultWords(shown.fio2AtMaxDepth.concern));
    showResult(*m_dosageAtMinDepth, shown.dosageAtMinDepth, m_texts.resultWords(shown.dosageAtMinDepth.concern));
    showResult(*m_dosageAtMaxDepth, shown.dosageAtMaxDepth, m_texts.resultWords(shown.dosageAtMaxDepth.concern));
}

// The returned reference points into m_kept and a later call may overwrite that entry, so it has
// to be used before the next call.
const QString& PassiveWindow::Pio2Words::of(const PassiveWindowTexts& texts, const core::ShownResult& shown,
                                            double value, int decimals)
{
    // Only a value beyond a limit is written into the words, as its text that reads beyond it: the
    // words follow from the concern and, beyond a limit, the value with its decimal separator, which
    // are compared before any text is written.
    const bool beyond =
        shown.concern == core::Concern::BelowHypoxiaLimit || shown.concern == core::Concern::AboveToxicLimit;
    // Between the limits the key is 0 whatever the value is: a pO2 going from 0.9 to 1.2 finds the
    // same entry and no text is made.
    const double key = beyond ? value : 0;
    const QChar separator = core::decimalSeparator();
    // Two kept: a slider moving to and fro across a limit turns the words back and forth.
    for (Kept& kept : m_kept)
        if (kept.valid && kept.concern == shown.concern && kept.value == key && kept.separator == separator)
            return kept.words;
    // The sentences for a pO2 between the limits and for "Err" have no place for a value, so they
    // get an empty text.
    const QString text = beyond ? core::po2BeyondLimitText(value, decimals, shown.text) : QString();
    Kept& slot = m_kept[m_next];
    // Switches between 0 and 1, so the entry just filled survives the next miss. If a pO2 goes
    // from below the limit to between the limits and back to the same value, the first two calls
    // fill entries 0 and 1 and the third finds entry 0.
    m_next = 1 - m_next;
    slot = {true, shown.concern, key, separator, texts.pio2Words(shown.concern, text)};
    return slot.words;
}

void PassiveWindow::showResult(Label& label, const core::ShownResult& shown, const QString& words)
{
    label.setCaption(shown.text);
    label.setColor(shown.red ? Label::Color::Red : Label::Color::BtnFace);
    label.setNotCurrent(false);
    // The words change far less often than the numbers: the tool tip is rebuilt only when they do
    // (or when the result was not current).
    if (label.accessibleDescription() != words) {
        forms::describe(label, words);
        forms::warnInToolTip(label, shown.concern == core::Concern::None ? QString() : words);
    }
}
