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
    m_surfacePressureCaption = addCaption("Label9", 592, 88, 32, 13, listCaptionFont(), tr("Umgebungsdruck"));
    m_dosageGasO2Caption = addCaption("Label31", 584, 184, 38, 13, listCaptionFont(), tr("%O2 im Dosiergas"));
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

    for (const SliderInput& input : m_sliderInputs)
        input.slider()->setOnChange(recomputing([this, &input] { takeSliderInput(input); }));
    sliderInput("maxDepth").slider()->setOnChange(recomputing([this] { maxDepthChanged(); }));
    sliderInput("inverseDumpRatio").slider()->setOnChange(recomputing([this] { dumpRatioChanged(); }));
    m_surfacePressureList->setOnChange(recomputing([this] { recomputeAndShow(); }));
    m_dosageGasO2List->setOnChange(recomputing([this] { recomputeAndShow(); }));

    // The section's lists are no input of the calculator: they change the section alone.
    m_supply->setOnChange(announcing([this] { m_supply->listChanged(); }));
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

double PassiveWindow::depthRangeEnd() const
{
    return std::max<double>(sliderInput("maxDepth").slider()->max(), m_model.tmax);
}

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
    // 1. Captions
    showCaptions();
    if (auto* caption = findChild<QWidget*>(QStringLiteral("Label31")))
        keepInsideFrame(*caption);

    // 2. Model defaults
    ResetToStartValues(m_model);

    // 3. Bound texts; each change runs its bound box's handler on its own.
    for (const SliderInput* input : forms::inBoundTextOrder(m_sliderInputs))
        input->writeStartBounds();

    // 4. Value labels from the model as it stands now
    for (const SliderInput& input : m_sliderInputs)
        input.showStartValue(m_model);
    m_pio2AtMinDepth->setCaption(formatFixed(m_model.pio2min, 0));
    m_pio2AtMaxDepth->setCaption(formatFixed(m_model.pio2max, 0));
    m_dosageAtMinDepth->setCaption(formatFixed(m_model.doseffmin, 0));
    m_dosageAtMaxDepth->setCaption(formatFixed(m_model.doseffmax, 0));

    // 5. Slider ranges and start positions; a failing recompute ends the sequence here. The
    // consumption sliders take their ranges from their bound boxes above.
    for (const SliderInput& input : m_sliderInputs)
        input.setStartRangeOrPosition();
}

void PassiveWindow::showChart()
{
    if (!m_chart)
        m_chart = new PassiveChartWindow(*this);
    bringToFront(m_chart);
}

// ---- Slider and list handlers ------------------------------------------------------------

void PassiveWindow::takeSliderInput(const SliderInput& input)
{
    input.take(m_model);
    recomputeAndShow();
}

void PassiveWindow::maxDepthChanged()
{
    // Moving the maximum depth puts K back to its start value, 25.
    sliderInput("k").slider()->setPosition(core::passiveDescription().slider("k").start);
    takeSliderInput(sliderInput("maxDepth"));
}

void PassiveWindow::dumpRatioChanged()
{
    // The slider shows 1/r. The model holds the position until the quotient is stored, so after a
    // position of 0 every recompute fails until the slider moves.
    const SliderInput& dumpRatio = sliderInput("inverseDumpRatio");
    const int position = dumpRatio.slider()->position();
    m_model.dumpratio = position;
    dumpRatio.value()->setCaption(formatFixed(position, 0));
    m_model.dumpratio = core::inputFromPosition(position, core::Reading::Reciprocal);
    recomputeAndShow();
}

std::function<void()> PassiveWindow::recomputing(std::function<void()> handler)
{
    return announcing([this, handler = std::move(handler)] {
        try {
            handler();
        } catch (const core::ConversionError&) {
            throw; // a list's text, marked where it was read
        } catch (const core::Error& error) {
            showNotCurrent(core::notCurrentAfter(error));
            throw;
        }
    });
}

void PassiveWindow::readListInputs()
{
    // The whole texts, read without touching selection or caret, so typing works as usual.
    const auto& lists = core::passiveDescription();
    const auto read = [this](const core::ListDescription<core::PassiveScrModel>& row, const forms::ComboBox& list,
                             const Label& caption) {
        try {
            row.read(list.text().toStdString(), QString(core::decimalSeparator()).toStdString(), m_model);
        } catch (const core::ConversionError& error) {
            showNotCurrent(core::notCurrentAfter(error, caption.caption()));
            throw;
        }
    };
    read(lists.list("surfacePressure"), *m_surfacePressureList, *m_surfacePressureCaption);
    read(lists.list("dosageGasO2"), *m_dosageGasO2List, *m_dosageGasO2Caption);
}

void PassiveWindow::recomputeAndShow()
{
    m_supply->readInputs();
    readListInputs();
    core::Recompute(m_model);
    m_notCurrent.reset();
    showResults();
    m_supply->showFor(core::supplySource(m_model));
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
    const core::PassiveResultsShown& shown = m_shownResults.showResults(m_model);
    // Each result also says in words what its colour or its "Err" means; a pO2 beyond a limit with
    // as many digits as it takes to see that it lies beyond.
    showResult(*m_pio2AtMinDepth, shown.pio2AtMinDepth,
               m_pio2WordsAtMin.of(m_texts, shown.pio2AtMinDepth, m_model.pio2min, core::kPio2AtMinDepthDecimals));
    showResult(*m_pio2AtMaxDepth, shown.pio2AtMaxDepth,
               m_pio2WordsAtMax.of(m_texts, shown.pio2AtMaxDepth, m_model.pio2max, core::kPio2AtMaxDepthDecimals));
    showResult(*m_fio2AtMinDepth, shown.fio2AtMinDepth, m_texts.resultWords(shown.fio2AtMinDepth.concern));
    showResult(*m_fio2AtMaxDepth, shown.fio2AtMaxDepth, m_texts.resultWords(shown.fio2AtMaxDepth.concern));
    showResult(*m_dosageAtMinDepth, shown.dosageAtMinDepth, m_texts.resultWords(shown.dosageAtMinDepth.concern));
    showResult(*m_dosageAtMaxDepth, shown.dosageAtMaxDepth, m_texts.resultWords(shown.dosageAtMaxDepth.concern));
}

const QString& PassiveWindow::Pio2Words::of(const PassiveWindowTexts& texts, const core::ShownResult& shown,
                                            double value, int decimals)
{
    // Only a value beyond a limit is written into the words, as its text that reads beyond it: the
    // words follow from the concern and, beyond a limit, the value with its decimal separator, which
    // are compared before any text is written.
    const bool beyond =
        shown.concern == core::Concern::BelowHypoxiaLimit || shown.concern == core::Concern::AboveToxicLimit;
    const double key = beyond ? value : 0;
    const QChar separator = core::decimalSeparator();
    // Two kept: a slider moving to and fro across a limit turns the words back and forth.
    for (Kept& kept : m_kept)
        if (kept.valid && kept.concern == shown.concern && kept.value == key && kept.separator == separator)
            return kept.words;
    const QString text = beyond ? core::po2BeyondLimitText(value, decimals, shown.text) : QString();
    Kept& slot = m_kept[m_next];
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
