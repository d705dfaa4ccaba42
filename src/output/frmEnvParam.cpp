/*
 * Shows the current environment's name and, for each compartment in kDisplayOrder, its volume,
 * density, organic carbon and fish lipid. LoadGrid1 builds the grid one column at a time. Each
 * column is a vector that begins with its heading and unit, followed by one value per compartment.
 */
#include "output/frmEnvParam.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "core/frmHelp2.h"
#include "core/frmMain.h"
#include "output/CompartmentOrder.h"
#include "output/OutputView_ui.h"
#include "platform/Screen.h"

#include <string>
#include <vector>

frmEnvParam::frmEnvParam() : FormBase("frmEnvParam", 7710, 4620)
{
    MakeOutputView(*this, Label1, cmdPC_OK, cmdPC_Help);
    Label2.SetAlignment(Alignment::Center);
    Label2.SetFont(BoldFont(8.25));
    cmdPC_OK.OnClick([this] { cmdPC_OK_Click(); });
    cmdPC_Help.OnClick([this] { cmdPC_Help_Click(); });
}

void frmEnvParam::Form_Load()
{
    Screen::Hourglass();
    CenterOnScreen();
    Label2.SetCaption(DeclCalcs::EnvName);
    LoadGrid1();
    Grid1.SetBackColor(BackColor());
    Screen::DefaultPointer();
}

void frmEnvParam::LoadGrid1()
{
    using namespace DeclCalcs;
    ShapeGrid(Grid1, {12, 6, {2000, 1000, 1000, 1600, 1300}, {{1, 1}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}});
    // The two leading entries (a heading and a unit) start writing at row 0. This puts the first
    // value on row 2, the same row where the compartment labels begin.
    std::vector<std::string> labels, volumes{"Volume", " m" + CubeSign}, densities{"Density", " kg/m" + CubeSign};
    std::vector<std::string> carbon{"   Organic Carbon", "g/g"}, lipid{"Fish Lipid", "g/g"};
    for (const ShownCompartment& c : kDisplayOrder) {
        labels.push_back(RowLabel(c));
        volumes.push_back(FormatNum(Vol[c.index]));
        densities.push_back(FormatNum(Den[c.index]));
        // Only the solids carry organic carbon.
        const bool solid = c.index == Soil || c.index == Sediment || c.index == SusPart;
        carbon.push_back(solid ? FormatNum(OC[c.index]) : "-");
        // The whole lipid column is filled with "-". Only the single cell at row 6 of column 4 is
        // then overwritten with the Lipid value.
        lipid.push_back("-");
    }
    FillDown(Grid1, 0, 2, labels);
    FillDown(Grid1, 1, 0, volumes);
    FillDown(Grid1, 2, 0, densities);
    FillDown(Grid1, 3, 0, carbon);
    Grid1.SetLeft(240);
    FillDown(Grid1, 4, 0, lipid);
    SetCell(Grid1, 6, 4, FormatNum(Lipid));
}

void frmEnvParam::cmdPC_OK_Click() { CloseOutputView(*this, Form<frmMain>().cmdPhasP); }

void frmEnvParam::cmdPC_Help_Click() { OpenViewHelp<frmHelp2>(Label1, "ENVPARAM"); }
