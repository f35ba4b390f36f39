#include "passive/passivewindow.h"

#include "passive/passivechartwindow.h"

#include "forms/application.h"
#include "forms/fonts.h"
#include "core/numbertext.h"

using core::Extended;
using forms::Face;
using core::formatFixed;
using forms::Label;
using core::localizedDecimal;
using forms::makeFont;
using core::parseDecimal;
using core::parseInteger;
using core::parseTenths;
using forms::Style;

namespace {

const QString kErr = QStringLiteral("Err");

QFont fontA() { return makeFont(Face::Serif, 32); }
QFont fontB() { return makeFont(Face::Serif, 19); }
QFont fontC() { return makeFont(Face::SansSerif, 13); }
QFont fontD() { return makeFont(Face::SansSerif, 13, Style::Bold); }
QFont fontE() { return makeFont(Face::SansSerif, 16, Style::Bold); }
QFont fontF() { return makeFont(Face::SansSerif, 11); }
QFont fontG() { return makeFont(Face::SansSerif, 13, Style::Italic); }

} // namespace

PassiveWindow::PassiveWindow(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    move(255, 176);
    resize(735, 467); // client area of the 743 x 501 window
    createControls();
    wireEvents();
    setTabOrder();
    Tmin->setFocus();
}

void PassiveWindow::createControls()
{
    // Frames first, so that they stay behind the controls they surround.
    Bevel1 = add<forms::Bevel>("Bevel1", 8, 80, 673, 169);
    Bevel3 = add<forms::Bevel>("Bevel3", 8, 312, 673, 81);

    Label1 = addLabel("Label1", 96, 8, 89, 35, fontA());
    Label1->setTextColor(forms::clBlue);
    Label2 = addLabel("Label2", 96, 48, 54, 21, fontB());
    Label3 = addLabel("Label3", 56, 88, 41, 16, fontC());
    Label4 = addLabel("Label4", 168, 88, 55, 20, fontE());
    Label5 = addLabel("Label5", 200, 88, 48, 16, fontD());
    Label6 = addLabel("Label6", 344, 88, 41, 16, fontC());
    Label7 = addLabel("Label7", 456, 88, 55, 20, fontE());
    Label8 = addLabel("Label8", 512, 88, 48, 16, fontD());
    Label9 = addLabel("Label9", 592, 88, 32, 13, fontF());
    Label10 = addLabel("Label10", 56, 176, 48, 16, fontC());
    Label11 = addLabel("Label11", 176, 176, 65, 20, fontE());
    Label12 = addLabel("Label12", 232, 176, 56, 16, fontD());
    Label13 = addLabel("Label13", 344, 176, 48, 16, fontC());
    Label14 = addLabel("Label14", 456, 176, 65, 20, fontE());
    Label15 = addLabel("Label15", 512, 176, 56, 16, fontD());
    Label31 = addLabel("Label31", 584, 184, 38, 13, fontF());
    Label16 = addLabel("Label16", 72, 264, 65, 20, fontE());
    Label17 = addLabel("Label17", 288, 264, 65, 20, fontE());
    Label18 = addLabel("Label18", 352, 264, 65, 20, fontE());
    Label19 = addLabel("Label19", 408, 264, 65, 20, fontE());
    Label20 = addLabel("Label20", 520, 264, 65, 20, fontE());
    Label21 = addLabel("Label21", 560, 264, 65, 20, fontE());
    Label22 = addLabel("Label22", 608, 264, 65, 20, fontE());
    Label30 = addLabel("Label30", 72, 288, 65, 20, fontE());
    Label38 = addLabel("Label38", 288, 288, 65, 20, fontE());
    Label39 = addLabel("Label39", 352, 288, 65, 20, fontE());
    Label40 = addLabel("Label40", 408, 288, 65, 20, fontE());
    Label41 = addLabel("Label41", 520, 288, 65, 20, fontE());
    Label42 = addLabel("Label42", 560, 288, 65, 20, fontE());
    Label43 = addLabel("Label43", 608, 288, 65, 20, fontE());
    Label23 = addLabel("Label23", 64, 320, 48, 16, fontC());
    Label24 = addLabel("Label24", 184, 320, 65, 20, fontE());
    Label25 = addLabel("Label25", 216, 320, 56, 16, fontD());
    Label26 = addLabel("Label26", 336, 320, 48, 16, fontC());
    Label27 = addLabel("Label27", 456, 320, 65, 20, fontE());
    Label28 = addLabel("Label28", 512, 320, 56, 16, fontD());
    Label29 = addLabel("Label29", 80, 400, 65, 20, fontE());
    Label32 = addLabel("Label32", 288, 400, 65, 20, fontE());
    Label33 = addLabel("Label33", 360, 400, 65, 20, fontE());
    Label34 = addLabel("Label34", 424, 400, 65, 20, fontE());
    Label35 = addLabel("Label35", 512, 400, 65, 20, fontE());
    Label36 = addLabel("Label36", 576, 400, 65, 20, fontE());
    Label37 = addLabel("Label37", 616, 400, 65, 20, fontE());
    Label45 = addLabel("Label45", 336, 432, 55, 16, fontG());
    Label45->setTextColor(forms::clRed);
    Label44 = addLabel("Label44", 408, 448, 38, 13, font());

    Tmin = addTrackBar("Tmin", 48, 112, 201, 33, 0, 10, 0);
    Tmax = addTrackBar("Tmax", 336, 112, 206, 33, 0, 10, 0);
    Kquot_trackbar = addTrackBar("Kquot_trackbar", 48, 200, 201, 33, 0, 30, 25);
    r_trackbar = addTrackBar("r_trackbar", 336, 200, 209, 33, 5, 15, 10);
    overmin = addTrackBar("overmin", 48, 344, 201, 25, 0, 10, 0);
    overmax = addTrackBar("overmax", 336, 344, 209, 33, 0, 10, 0);

    Tmin_l = addEdit("Tmin_l", 24, 112);
    Tmin_h = addEdit("Tmin_h", 256, 112);
    Tmax_l = addEdit("Tmax_l", 312, 112);
    Tmax_h = addEdit("Tmax_h", 552, 112);
    kquot_trackbar_l = addEdit("kquot_trackbar_l", 24, 200);
    kquot_trackbar_h = addEdit("kquot_trackbar_h", 256, 200);
    r_trackbar_l = addEdit("r_trackbar_l", 312, 200);
    r_trackbar_h = addEdit("r_trackbar_h", 552, 200);
    overmi_l = addEdit("overmi_l", 24, 344);
    overmi_h = addEdit("overmi_h", 256, 344);
    overma_l = addEdit("overma_l", 312, 344);
    overma_h = addEdit("overma_h", 544, 344);

    auto list = [this](const char* name, int left, int top, const QStringList& items, const QString& text) {
        auto* c = add<forms::ComboBox>(name, left, top, 65, 21);
        c->addItems(items);
        c->setEditText(text);
        return c;
    };
    pamb_box = list("pamb_box", 600, 112,
                    {QStringLiteral("1"), localizedDecimal(QStringLiteral("0.9")),
                     localizedDecimal(QStringLiteral("0.8")), localizedDecimal(QStringLiteral("0.7")),
                     localizedDecimal(QStringLiteral("0.6"))},
                    QStringLiteral("1"));
    QStringList percentages;
    for (int p = 5; p <= 50; p += 5)
        percentages << QString::number(p);
    fo2dosi_box = list("fo2dosi_box", 600, 200, percentages, QStringLiteral("40"));

    Button1 = addButton("Button1", 624, 24, 41, 25, QStringLiteral("Ende"));
    AktiveScr = addButton("AktiveScr", 536, 24, 81, 25, QStringLiteral("Aktive SCR"));
    Diagramm = addButton("Diagramm", 456, 24, 73, 25, QStringLiteral("Diagramm"));
}

void PassiveWindow::wireEvents()
{
    Button1->setOnClick([this] { Button1Click(); });
    AktiveScr->setOnClick([this] { AktiveScrClick(); });
    Diagramm->setOnClick([this] { DiagrammClick(); });
    Tmin->setOnChange(announcing(&PassiveWindow::TminChange));
    Tmax->setOnChange(announcing(&PassiveWindow::TmaxChange));
    Kquot_trackbar->setOnChange(announcing(&PassiveWindow::Kquot_trackbarChange));
    r_trackbar->setOnChange(announcing(&PassiveWindow::r_trackbarChange));
    overmin->setOnChange(announcing(&PassiveWindow::overminChange));
    overmax->setOnChange(announcing(&PassiveWindow::overmaxChange));
    pamb_box->setOnChange(announcing(&PassiveWindow::pamb_boxChange));
    fo2dosi_box->setOnChange(announcing(&PassiveWindow::fo2dosi_boxChange));
    Tmin_l->setOnChange([this] { Tmin_lChange(); });
    Tmin_h->setOnChange([this] { Tmin_hChange(); });
    Tmax_l->setOnChange([this] { Tmax_lChange(); });
    Tmax_h->setOnChange([this] { Tmax_hChange(); });
    kquot_trackbar_l->setOnChange([this] { Kquot_trackbar_lChange(); });
    kquot_trackbar_h->setOnChange([this] { Kquot_trackbar_hChange(); });
    r_trackbar_l->setOnChange([this] { r_trackbar_lChange(); });
    r_trackbar_h->setOnChange([this] { r_trackbar_hChange(); });
    overmi_l->setOnChange([this] { overmi_lChange(); });
    overmi_h->setOnChange([this] { overmi_hChange(); });
    overma_l->setOnChange([this] { overma_lChange(); });
    overma_h->setOnChange([this] { overma_hChange(); });
}

void PassiveWindow::setTabOrder()
{
    QWidget* order[] = {Tmin, Tmax, Kquot_trackbar, r_trackbar, pamb_box,
                        Tmin_l, Tmin_h, Tmax_l, Tmax_h, kquot_trackbar_l, kquot_trackbar_h,
                        r_trackbar_l, r_trackbar_h, overmin, overmax, fo2dosi_box, Button1,
                        overmi_l, overmi_h, overma_l, overma_h, AktiveScr, Diagramm};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- Activation --------------------------------------------------------------------------

void PassiveWindow::FormActivate()
{
    // 1. Captions
    Label1->setCaption(QStringLiteral("Mixolant für passive SCR"));
    Label2->setCaption(QStringLiteral("(mit konstantem Volumenverhältnis)    "));
    Label3->setCaption(QStringLiteral("min. Einsatztiefe:"));
    Label5->setCaption(QStringLiteral("m"));
    Label6->setCaption(QStringLiteral("max. Einsatztiefe:"));
    Label8->setCaption(QStringLiteral("m"));
    Label9->setCaption(QStringLiteral("Umgebungsdruck"));
    Label10->setCaption(QStringLiteral(" K (=AMV/O2verb):"));
    Label12->setCaption(QString());
    Label13->setCaption(QStringLiteral("Dump ratio (1/r):"));
    Label15->setCaption(QString());
    Label31->setCaption(QStringLiteral("%O2 im Dosiergas"));
    Label16->setCaption(QStringLiteral(" inspiratorischer pO2:"));
    Label17->setCaption(QStringLiteral("min"));
    Label19->setCaption(QStringLiteral("bar"));
    Label20->setCaption(QStringLiteral("max"));
    Label22->setCaption(QStringLiteral("bar"));
    Label30->setCaption(QStringLiteral(" insp. O2 Anteil: "));
    Label38->setCaption(QStringLiteral("min"));
    Label40->setCaption(QStringLiteral("%"));
    Label41->setCaption(QStringLiteral("max"));
    Label43->setCaption(QStringLiteral("%"));
    Label23->setCaption(QStringLiteral("min. O2 Verbrauch:"));
    Label25->setCaption(QStringLiteral("l/min"));
    Label26->setCaption(QStringLiteral("max. O2 Verbrauch:"));
    Label28->setCaption(QStringLiteral("l/min"));
    Label29->setCaption(QStringLiteral(" Effektive Dosierung:"));
    Label32->setCaption(QStringLiteral("min"));
    Label34->setCaption(QStringLiteral("l/min"));
    Label35->setCaption(QStringLiteral("max"));
    Label37->setCaption(QStringLiteral("l/min"));
    Label45->setCaption(QStringLiteral("TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!"));
    Label44->setCaption(forms::Application::creditLine());

    // 2. Model defaults
    ResetToStartValues(m_model);

    // 3. Bound texts; each change runs its range editor on its own.
    Tmin_l->setText(QStringLiteral("0"));
    Tmin_h->setText(QStringLiteral("10"));
    Tmax_l->setText(QStringLiteral("10"));
    Tmax_h->setText(QStringLiteral("60"));
    overmi_l->setText(localizedDecimal(QStringLiteral("0.2")));
    overmi_h->setText(localizedDecimal(QStringLiteral("0.8")));
    overma_l->setText(localizedDecimal(QStringLiteral("0.8")));
    overma_h->setText(QStringLiteral("3"));
    kquot_trackbar_l->setText(QStringLiteral("15"));
    kquot_trackbar_h->setText(QStringLiteral("30"));
    r_trackbar_l->setText(QStringLiteral("5"));
    r_trackbar_h->setText(QStringLiteral("15"));

    // 4. Value labels from the model as it stands now
    Label4->setCaption(formatFixed(m_model.tmin, 0));
    Label7->setCaption(formatFixed(m_model.tmax, 0));
    Label11->setCaption(formatFixed(m_model.kquot, 0));
    Label14->setCaption(formatFixed(core::checkedQuotient(1, m_model.dumpratio), 0));
    Label24->setCaption(formatFixed(m_model.vo2min, 1));
    Label27->setCaption(formatFixed(m_model.vo2max, 1));
    Label18->setCaption(formatFixed(m_model.pio2min, 0));
    Label21->setCaption(formatFixed(m_model.pio2max, 0));
    Label33->setCaption(formatFixed(m_model.doseffmin, 0));
    Label36->setCaption(formatFixed(m_model.doseffmax, 0));

    // 5. Slider ranges and start positions; a failing recompute ends the sequence here.
    Tmin->setMin(0);
    Tmin->setMax(10);
    Tmin->setPosition(0);
    Tmax->setMin(10);
    Tmax->setMax(60);
    Tmax->setPosition(30);
    Kquot_trackbar->setMin(15);
    Kquot_trackbar->setMax(30);
    Kquot_trackbar->setPosition(25);
    r_trackbar->setMin(5);
    r_trackbar->setMax(15);
    r_trackbar->setPosition(10);
    overmin->setPosition(3);
    overmax->setPosition(20);
}

void PassiveWindow::Button1Click() { close(); }

std::function<void()> PassiveWindow::announcing(void (PassiveWindow::*handler)())
{
    return [this, handler] {
        struct Announce {
            PassiveWindow* form;
            ~Announce() { emit form->modelChanged(); }
        } announce{this};
        (this->*handler)();
    };
}

void PassiveWindow::DiagrammClick()
{
    if (!m_chart)
        m_chart = new PassiveChartWindow(*this);
    bringToFront(m_chart);
}

void PassiveWindow::AktiveScrClick()
{
    if (m_openActive)
        m_openActive();
}

// ---- Recompute handlers ------------------------------------------------------------------

void PassiveWindow::TminChange()
{
    m_model.tmin = Tmin->position();
    Label4->setCaption(formatFixed(m_model.tmin, 0));
    RecomputeAndShow();
}

void PassiveWindow::TmaxChange()
{
    Kquot_trackbar->setPosition(25); // moving the maximum depth puts K back to 25
    m_model.tmax = Tmax->position();
    Label7->setCaption(formatFixed(m_model.tmax, 0));
    RecomputeAndShow();
}

void PassiveWindow::Kquot_trackbarChange()
{
    m_model.kquot = Kquot_trackbar->position();
    Label11->setCaption(formatFixed(m_model.kquot, 1));
    RecomputeAndShow();
}

void PassiveWindow::r_trackbarChange()
{
    const int position = r_trackbar->position();
    m_model.dumpratio = position;
    Label14->setCaption(formatFixed(position, 0));
    m_model.dumpratio = core::storeDouble(core::checkedQuotient(1, m_model.dumpratio));
    RecomputeAndShow();
}

void PassiveWindow::overminChange()
{
    const int position = overmin->position();
    m_model.vo2min = position;
    Label24->setCaption(formatFixed(Extended(position) / 10, 1));
    m_model.vo2min = core::storeDouble(Extended(m_model.vo2min) / 10);
    RecomputeAndShow();
}

void PassiveWindow::overmaxChange()
{
    const int position = overmax->position();
    m_model.vo2max = position;
    Label27->setCaption(formatFixed(Extended(position) / 10, 1));
    m_model.vo2max = core::storeDouble(Extended(m_model.vo2max) / 10);
    RecomputeAndShow();
}

void PassiveWindow::fo2dosi_boxChange() { RecomputeAndShow(); }

void PassiveWindow::pamb_boxChange() { RecomputeAndShow(); }

void PassiveWindow::ReadComboInputs()
{
    // The whole texts, read without touching selection or caret, so typing works as usual.
    m_model.pamb = core::storeDouble(parseDecimal(pamb_box->text()));
    m_model.fo2dosi = core::storeDouble(parseDecimal(fo2dosi_box->text()) * 0.01L);
}

void PassiveWindow::RecomputeAndShow()
{
    ReadComboInputs();
    Recompute(m_model);
    ShowResults();
}

void PassiveWindow::ShowResults()
{
    const auto positiveOrErr = [](double value) { return value > 0 ? formatFixed(value, 1) : kErr; };
    Label39->setCaption(positiveOrErr(m_model.fio2min));
    Label42->setCaption(positiveOrErr(m_model.fio2max));
    Label33->setCaption(positiveOrErr(m_model.doseffmin));
    Label36->setCaption(positiveOrErr(m_model.doseffmax));

    // A negative pO2 reads "Err" and keeps the colour it had.
    if (m_model.pio2min >= 0) {
        Label18->setCaption(formatFixed(m_model.pio2min, 2));
        Label18->setColor(isPio2minRed(m_model.pio2min) ? Label::Color::Red : Label::Color::BtnFace);
    } else {
        Label18->setCaption(kErr);
    }
    if (m_model.pio2max >= 0) {
        Label21->setCaption(formatFixed(m_model.pio2max, 1));
        Label21->setColor(isPio2maxRed(m_model.pio2max) ? Label::Color::Red : Label::Color::BtnFace);
    } else {
        Label21->setCaption(kErr);
    }
}

// ---- Range editors -----------------------------------------------------------------------

void PassiveWindow::Tmin_lChange() { Tmin->setMin(parseInteger(Tmin_l->text())); }
void PassiveWindow::Tmin_hChange() { Tmin->setMax(parseInteger(Tmin_h->text())); }
void PassiveWindow::Tmax_lChange() { Tmax->setMin(parseInteger(Tmax_l->text())); }
void PassiveWindow::Tmax_hChange() { Tmax->setMax(parseInteger(Tmax_h->text())); }
void PassiveWindow::Kquot_trackbar_lChange() { Kquot_trackbar->setMin(parseInteger(kquot_trackbar_l->text())); }
void PassiveWindow::Kquot_trackbar_hChange() { Kquot_trackbar->setMax(parseInteger(kquot_trackbar_h->text())); }
void PassiveWindow::r_trackbar_lChange() { r_trackbar->setMin(parseInteger(r_trackbar_l->text())); }
void PassiveWindow::r_trackbar_hChange() { r_trackbar->setMax(parseInteger(r_trackbar_h->text())); }
void PassiveWindow::overmi_lChange() { overmin->setMin(parseTenths(overmi_l->text())); }
void PassiveWindow::overmi_hChange() { overmin->setMax(parseTenths(overmi_h->text())); }
void PassiveWindow::overma_lChange() { overmax->setMin(parseTenths(overma_l->text())); }
void PassiveWindow::overma_hChange() { overmax->setMax(parseTenths(overma_h->text())); }
