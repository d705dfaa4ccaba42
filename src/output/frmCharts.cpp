/*
 * Shows one chart at a time, chosen with the result option buttons. ChartQm[1] shows the
 * percentage chart, and ChartQm[0] shows the concentration or amount chart for the chosen result.
 * OptResult_Click switches which host is visible and refills it, so the chart always reflects the
 * current shared results. OK unloads the window, and Help greys the title strip and opens the help
 * viewer modally on the charts topic.
 */
#include "output/frmCharts.h"

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/HelpViewer.h"
#include "core/frmHelp2.h"
#include "output/ChartFill_ui.h"

using ChartText::Result;

frmCharts::frmCharts() : FormBase("frmCharts", 9705, 6585)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(lblTitle);
    Label1.SetAlignment(Alignment::Center);
    Label1.SetFont(Font{"MS Sans Serif", 9.75, false, false});
    Label1.SetTransparent(true);

    OptResult.Add(Frame1, 360, 840, 1335, 195, "Concentration");
    OptResult.Add(Frame1, 360, 1200, 1335, 195, "Amount");
    OptResult.Add(Frame1, 360, 480, 1335, 195, "Percent");
    ChartQm.Add(*this, 2640, 960, 6735, 4815);
    ChartQm.Add(*this, 2520, 840, 6735, 4815);
    ChartQm[0]->SetRowCount(4);
    ChartQm[1]->SetColumnCount(4);

    for (CommandButton* b : {&cmd_OK, &cmd_Help}) b->SetFont(BoldFont(8.25));
    cmd_OK.SetDefault(true);
    SetTabOrder({&OptResult[3], &OptResult[1], &OptResult[2], &cmd_OK, &cmd_Help});

    OptResult.OnClick([this](int index) { OptResult_Click(index); });
    cmd_OK.OnClick([this] { cmd_OK_Click(); });
    cmd_Help.OnClick([this] { cmd_Help_Click(); });
    RegisterTitleStrip(*this, "lblTitle", lblTitle);
}

void frmCharts::Form_Load()
{
    // The window is centred, the names caption set and OptResult[3] selected each time the form
    // loads.
    CenterOnScreen();
    Label1.SetCaption(ChartText::Names());
    OptResult[3].SetValue(true);
}

void frmCharts::OptResult_Click(int index)
{
    // Only the index that equals Result::Percent selects the percentage chart; any other index is
    // cast to Result for the compartment chart.
    const bool percent = index == static_cast<int>(Result::Percent);
    // Exactly one of the two chart hosts is visible after each click.
    ChartQm[1].SetVisible(percent);
    ChartQm[0].SetVisible(!percent);
    if (percent)
        FillPercentChart(ChartQm[1].Get());
    else
        FillCompartmentChart(ChartQm[0].Get(), static_cast<Result>(index));
}

void frmCharts::cmd_OK_Click() { Unload(*this); }

// The strip greys and the focus moves to OK before the modal help opens, so OK holds the focus
// when help closes.
void frmCharts::cmd_Help_Click()
{
    lblTitle.SetBackColor(kTitleGreyColour);
    cmd_OK.SetFocus();
    DeclCalcs::HelpTopic = "CHARTS";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp2>().Show(ShowStyle::Modal);
}
