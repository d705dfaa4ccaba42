/*
 * Lays out a white page with the identity labels and three chart hosts at fixed twip positions.
 * Form_Load fills the captions from the chart texts and shared state, fills the concentration,
 * amount and percentage charts, and then sends the finished window to the shared printer. Printing
 * is the last step of loading, so every caption and chart is in place when the page is drawn.
 */
#include "output/frmChartPrint.h"

#include "core/DeclCalcs.h"
#include "output/ChartFill_ui.h"
#include "platform/Clock.h"
#include "platform/Printer.h"

using ChartText::Result;

// Empty until assigned; Form_Load then treats the date line as shown.
std::function<bool()> frmChartPrint::DateShown;

frmChartPrint::frmChartPrint() : FormBase("frmChartPrint", 9810, 10740)
{
    SetShowInTaskbar(false);
    SetBackColor(vbWhite);

    Label19.Add(*this, 240, 0, 930, 360, "Partivo");
    Label19.Add(*this, 240, 360, 780, 240);
    Label19[0].SetFont(BoldFont(13.5));
    Label19[1].SetFont(BoldFont(9.75));
    lblPrint.Add(*this, 240, 720, 9285, 255);
    lblPrint.Add(*this, 240, 960, 9285, 255);
    const Font text{"MS Sans Serif", 9.75, false, false};
    lblPrint[0].SetFont(text);
    lblPrint[1].SetFont(text);
    lblDate.SetFont(text);
    Label1.SetFont(text);
    Label1.SetAlignment(Alignment::Center);
    // Transparent labels let the white form background show through on the printed page.
    for (Label* l : {&Label19[0], &Label19[1], &lblPrint[0], &lblPrint[1], &lblDate, &Label1}) l->SetTransparent(true);

    ChartPv.AddAt(3, *this, 2640, 2280, 4455, 4095);
    ChartQm.Add(*this, 120, 6600, 4455, 4095);
    ChartQm.Add(*this, 4800, 6600, 4455, 4095);
    ChartPv[3]->SetColumnCount(4);
    ChartQm[1]->SetRowCount(4);
    ChartQm[2]->SetRowCount(4);
}

void frmChartPrint::Form_Load()
{
    using namespace DeclCalcs;
    Label1.SetCaption(ChartText::Names());
    Label19[1].SetCaption(VersionText);
    lblPrint[0].SetCaption(ChartText::IdentifierLine());
    lblPrint[1].SetCaption(ChartText::CommentsLine());
    // An empty DateShown counts as ticked. Once it is set, its answer decides both whether the
    // date line is visible and whether it is filled.
    const bool dated = !DateShown || DateShown();
    lblDate.SetVisible(dated);
    if (dated) lblDate.SetCaption(ChartText::DateLine(Clock::DateText(), Clock::TimeText()));

    FillCompartmentChart(ChartQm[1].Get(), Result::Concentration);
    FillCompartmentChart(ChartQm[2].Get(), Result::Amount);
    ChartPv[3].SetVisible(true);
    FillPercentChart(ChartPv[3].Get());

    // The whole window is printed as it stands, once all labels and charts above are set.
    Printer::Shared().PrintWidget(*Window());
}
