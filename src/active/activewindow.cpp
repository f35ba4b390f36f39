#include "active/activewindow.h"

#include "active/activechartwindow.h"

#include "forms/application.h"
#include "forms/fonts.h"
#include "core/numbertext.h"

using core::Extended;
using forms::Face;
using core::formatFixed;
using forms::Label;
using core::localizedDecimal;
using forms::makeFont;
using core::parseInteger;
using core::parseTenths;
using core::storeDouble;
using forms::Style;

namespace {

QFont fontF1() { return makeFont(Face::Serif, 29); }
QFont fontF2() { return makeFont(Face::Serif, 19); }
QFont fontF3() { return makeFont(Face::SansSerif, 13); }
QFont fontF4() { return makeFont(Face::SansSerif, 16, Style::Bold); }
QFont fontF5() { return makeFont(Face::SansSerif, 13, Style::Bold); }
QFont fontF6() { return makeFont(Face::SansSerif, 11, Style::Italic); }

double tenths(int position) { return storeDouble(Extended(position) / 10); }

} // namespace

ActiveWindow::ActiveWindow(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    move(68, 545);
    resize(791, 472); // client area of the 799 x 480 window, tall enough for the lower frame
    createControls();
    wireEvents();
    setTabOrder();
    Tmin->setFocus();
}

void ActiveWindow::createControls()
{
    Label1 = addLabel("Label1", 200, 0, 78, 33, fontF1());
    Label1->setTextColor(forms::clBlue);
    Label2 = addLabel("Label2", 224, 40, 50, 21, fontF2());
    Label3 = addLabel("Label3", 72, 88, 41, 16, fontF3());
    Label4 = addLabel("Label4", 488, 88, 41, 16, fontF3());
    Label5 = addLabel("Label5", 72, 176, 41, 16, fontF3());
    Label6 = addLabel("Label6", 488, 176, 41, 16, fontF3());
    Label7 = addLabel("Label7", 72, 264, 41, 16, fontF3());
    Label8 = addLabel("Label8", 496, 264, 41, 16, fontF3());
    Label9 = addLabel("Label9", 32, 360, 55, 20, fontF4());
    Label10 = addLabel("Label10", 232, 360, 65, 20, fontF4());
    Label11 = addLabel("Label11", 208, 88, 65, 20, fontF4());
    Label12 = addLabel("Label12", 624, 88, 65, 20, fontF4());
    Label13 = addLabel("Label13", 232, 176, 65, 20, fontF4());
    Label14 = addLabel("Label14", 656, 176, 65, 20, fontF4());
    Label15 = addLabel("Label15", 232, 264, 65, 20, fontF4());
    Label16 = addLabel("Label16", 656, 264, 65, 20, fontF4());
    Label17 = addLabel("Label17", 64, 408, 48, 16, fontF3());
    Label18 = addLabel("Label18", 112, 408, 56, 16, fontF5());
    Label19 = addLabel("Label19", 128, 408, 48, 16, fontF3());
    Label20 = addLabel("Label20", 200, 408, 56, 16, fontF5());
    Label21 = addLabel("Label21", 232, 408, 48, 16, fontF3());
    Bevel1 = add<forms::Bevel>("Bevel1", 24, 384, 433, 81);
    Label22 = addLabel("Label22", 480, 424, 44, 13, fontF6());
    Bevel2 = add<forms::Bevel>("Bevel2", 32, 80, 705, 249);
    Bevel1->lower();
    Bevel2->lower();
    // The EAD values stand close before their units; a longer value such as "-10" must not
    // disappear under the unit text.
    Label18->raise();
    Label20->raise();

    Tmin = addTrackBar("Tmin", 64, 112, 209, 33, 0, 20, 0);
    Tmax = addTrackBar("Tmax", 480, 112, 209, 33, 6, 40, 6);
    overmin = addTrackBar("overmin", 64, 200, 209, 33, 0, 10, 0);
    overmax = addTrackBar("overmax", 480, 200, 209, 33, 0, 20, 0);
    pomin = addTrackBar("pomin", 64, 288, 209, 33, 0, 10, 0);
    pomax = addTrackBar("pomax", 480, 288, 209, 33, 0, 16, 0);

    Tmin_l = addEdit("Tmin_l", 40, 112);
    Tmin_h = addEdit("Tmin_h", 272, 112);
    Tmax_l = addEdit("Tmax_l", 456, 112);
    Tmax_h = addEdit("Tmax_h", 688, 112);
    overmi_l = addEdit("overmi_l", 40, 200);
    overmi_h = addEdit("overmi_h", 272, 200);
    overma_l = addEdit("overma_l", 456, 200);
    overma_h = addEdit("overma_h", 688, 200);
    pomi_l = addEdit("pomi_l", 40, 288);
    pomi_h = addEdit("pomi_h", 272, 288);
    poma_l = addEdit("poma_l", 456, 288);
    poma_h = addEdit("poma_h", 688, 288);
    Edit13 = addEdit("Edit13", 176, 360, 41, 24);
    Edit14 = addEdit("Edit14", 400, 360, 41, 24);
    Edit13->setFont(fontF5());
    Edit14->setFont(fontF5());

    Startwerte = addButton("Startwerte", 496, 352, 73, 57, QStringLiteral("Startwerte"));
    Beenden = addButton("Beenden", 616, 352, 75, 57, QStringLiteral("Beenden"));
    Button1 = addButton("Button1", 728, 16, 49, 33, QStringLiteral("Button1"));
    Diagramm = addButton("Diagramm", 640, 16, 81, 33, QStringLiteral("Diagramm"));
}

void ActiveWindow::wireEvents()
{
    Tmin->setOnChange([this] { TminChange(); });
    Tmax->setOnChange([this] { TmaxChange(); });
    overmin->setOnChange([this] { overminChange(); });
    overmax->setOnChange([this] { overmaxChange(); });
    pomin->setOnChange([this] { pominChange(); });
    pomax->setOnChange([this] { pomaxChange(); });
    Tmin_l->setOnChange([this] { Tmin_lChange(); });
    Tmin_h->setOnChange([this] { Tmin_hChange(); });
    Tmax_l->setOnChange([this] { Tmax_lChange(); });
    Tmax_h->setOnChange([this] { Tmax_hChange(); });
    overmi_l->setOnChange([this] { overmi_lChange(); });
    overmi_h->setOnChange([this] { overmi_hChange(); });
    overma_l->setOnChange([this] { overma_lChange(); });
    overma_h->setOnChange([this] { overma_hChange(); });
    pomi_l->setOnChange([this] { pomi_lChange(); });
    pomi_h->setOnChange([this] { pomi_hChange(); });
    poma_l->setOnChange([this] { poma_lChange(); });
    poma_h->setOnChange([this] { poma_hChange(); });
    Startwerte->setOnClick([this] { StartwerteClick(); });
    Beenden->setOnClick([this] { BeendenClick(); });
    Diagramm->setOnClick([this] { DiagrammClick(); });
    // Button1 has no action; Edit13 and Edit14 take typed text without effect.
}

void ActiveWindow::setTabOrder()
{
    QWidget* order[] = {Tmin, Tmax, overmin, overmax, pomin, pomax, Tmin_l, Tmin_h, Tmax_l, Tmax_h,
                        overmi_l, overmi_h, overma_l, overma_h, pomi_l, pomi_h, poma_l, poma_h,
                        Edit13, Edit14, Startwerte, Beenden, Button1, Diagramm};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- Activation and the two buttons ----------------------------------------------------

void ActiveWindow::FormActivate()
{
    Label1->setCaption(QStringLiteral("Mixolant für aktive SCR"));
    Label2->setCaption(QStringLiteral("(mit konstanter Massenstromdosierung)    "));
    Label22->setCaption(forms::Application::creditLine());
    Label3->setCaption(QStringLiteral("min. Einsatztiefe [m]:"));
    Label4->setCaption(QStringLiteral("max. Einsatztiefe [m]:"));
    Label5->setCaption(QStringLiteral("min. O2 Verbrauch [l/min]:"));
    Label6->setCaption(QStringLiteral("max. O2 Verbrauch [l/min]:"));
    Label7->setCaption(QStringLiteral("min. tolerierter pO2 [bar]:"));
    Label8->setCaption(QStringLiteral("max. tolerierter pO2 [bar]:"));
    Label9->setCaption(QStringLiteral("Dosierung [l/min]:"));
    Label10->setCaption(QStringLiteral(" %O2 Dosiergas [%]:"));

    ResetToStartValues(m_model);
    SetStartPositions();
    SetBoundTexts();
    ShowValueLabels(QStringLiteral("m  min   "), QStringLiteral("m  max "));
}

void ActiveWindow::StartwerteClick()
{
    ResetToStartValues(m_model);
    RecomputeAndShow();
    SetStartPositions();
    SetBoundTexts();
    ShowValueLabels(QStringLiteral("m min   "), QStringLiteral("m max "));
}

void ActiveWindow::BeendenClick() { close(); }

void ActiveWindow::DiagrammClick()
{
    if (!m_chart)
        m_chart = new ActiveChartWindow(*this);
    bringToFront(m_chart);
}

void ActiveWindow::SetStartPositions()
{
    // Each position is clamped into the range the slider has now, before the bound texts.
    Tmin->setPosition(0);
    Tmax->setPosition(40);
    overmin->setPosition(3);
    overmax->setPosition(20);
    pomin->setPosition(2);
    pomax->setPosition(16);
}

void ActiveWindow::SetBoundTexts()
{
    Tmin_l->setText(QStringLiteral("0"));
    Tmin_h->setText(QStringLiteral("10"));
    Tmax_l->setText(QStringLiteral("10"));
    Tmax_h->setText(QStringLiteral("60"));
    overmi_l->setText(localizedDecimal(QStringLiteral("0.2")));
    overmi_h->setText(localizedDecimal(QStringLiteral("0.8")));
    overma_l->setText(localizedDecimal(QStringLiteral("0.8")));
    overma_h->setText(QStringLiteral("3"));
    pomi_l->setText(localizedDecimal(QStringLiteral("0.16")));
    pomi_h->setText(localizedDecimal(QStringLiteral("0.4")));
    poma_l->setText(QStringLiteral("1"));
    poma_h->setText(localizedDecimal(QStringLiteral("1.6")));
}

void ActiveWindow::ShowValueLabels(const QString& minUnit, const QString& maxUnit)
{
    Label11->setCaption(formatFixed(m_model.tmin, 0));
    Label12->setCaption(formatFixed(m_model.tmax, 0));
    Label13->setCaption(formatFixed(m_model.vo2min, 1));
    Label14->setCaption(formatFixed(m_model.vo2max, 1));
    Label15->setCaption(formatFixed(m_model.po2min, 1));
    Label16->setCaption(formatFixed(m_model.po2max, 1));
    Label17->setCaption(QStringLiteral("EAD : "));
    Label18->setCaption(formatFixed(m_model.eadmin, 0));
    Label19->setCaption(minUnit);
    Label20->setCaption(formatFixed(m_model.eadmax, 0));
    Label21->setCaption(maxUnit);
}

// ---- Slider handlers -------------------------------------------------------------------

void ActiveWindow::TminChange()
{
    m_model.tmin = Tmin->position();
    Label11->setCaption(formatFixed(m_model.tmin, 1));
    RecomputeAndShow();
}

void ActiveWindow::TmaxChange()
{
    m_model.tmax = Tmax->position();
    Label12->setCaption(formatFixed(m_model.tmax, 1));
    RecomputeAndShow();
}

void ActiveWindow::overminChange()
{
    m_model.vo2min = tenths(overmin->position());
    Label13->setCaption(formatFixed(m_model.vo2min, 1));
    RecomputeAndShow();
}

void ActiveWindow::overmaxChange()
{
    m_model.vo2max = tenths(overmax->position());
    Label14->setCaption(formatFixed(m_model.vo2max, 1));
    RecomputeAndShow();
}

void ActiveWindow::pominChange()
{
    m_model.po2min = tenths(pomin->position());
    Label15->setCaption(formatFixed(m_model.po2min, 1));
    RecomputeAndShow();
}

void ActiveWindow::pomaxChange()
{
    m_model.po2max = tenths(pomax->position());
    Label16->setCaption(formatFixed(m_model.po2max, 1));
    RecomputeAndShow();
}

void ActiveWindow::RecomputeAndShow()
{
    Recompute(m_model);
    ShowResults();
    emit modelChanged();
}

void ActiveWindow::ShowResults()
{
    Edit13->setText(formatFixed(m_model.dosierung, 1));
    Edit14->setText(formatFixed(Extended(m_model.fo2dosi) * 100, 1));
    Label18->setCaption(formatFixed(m_model.eadmin, 0));
    Label20->setCaption(formatFixed(m_model.eadmax, 0));
}

// ---- Range editors ---------------------------------------------------------------------

void ActiveWindow::Tmin_lChange() { Tmin->setMin(parseInteger(Tmin_l->text())); }
void ActiveWindow::Tmin_hChange() { Tmin->setMax(parseInteger(Tmin_h->text())); }
void ActiveWindow::Tmax_lChange() { Tmax->setMin(parseInteger(Tmax_l->text())); }
void ActiveWindow::Tmax_hChange() { Tmax->setMax(parseInteger(Tmax_h->text())); }
void ActiveWindow::overmi_lChange() { overmin->setMin(parseTenths(overmi_l->text())); }
void ActiveWindow::overmi_hChange() { overmin->setMax(parseTenths(overmi_h->text())); }
void ActiveWindow::overma_lChange() { overmax->setMin(parseTenths(overma_l->text())); }
void ActiveWindow::overma_hChange() { overmax->setMax(parseTenths(overma_h->text())); }
void ActiveWindow::pomi_lChange() { pomin->setMin(parseTenths(pomi_l->text())); }
void ActiveWindow::pomi_hChange() { pomin->setMax(parseTenths(pomi_h->text())); }
void ActiveWindow::poma_lChange() { pomax->setMin(parseTenths(poma_l->text())); }
void ActiveWindow::poma_hChange() { pomax->setMax(parseTenths(poma_h->text())); }
