/*
 * Shows the properties and partition coefficients of the current chemical, read from the DeclCalcs
 * values, on two tabs. The constructor lays out the common output-view frame and wires the two
 * buttons. Form_Load puts the chemical name in the bold centred label, fills the first grid with
 * properties and the second with coefficients, then gives both grids the form's background colour.
 * OK closes the view through CloseOutputView, passing the main window's cmdPartC button, and Help
 * opens frmHelp3 on the "CHEMPARAM" topic.
 */
#include "output/frmChemParam.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "core/frmHelp3.h"
#include "core/frmMain.h"
#include "output/OutputView_ui.h"
#include "platform/Screen.h"

#include <string>
#include <vector>

frmChemParam::frmChemParam() : FormBase("frmChemParam", 7215, 6030)
{
    MakeOutputView(*this, Label1, cmdSP_OK, cmdSP_Help);
    Label2.SetAlignment(Alignment::Center);
    Label2.SetFont(BoldFont(8.25));
    lblVPmessage.SetAlignment(Alignment::Center);
    lblVPmessage.SetTransparent(true);
    cmdSP_OK.OnClick([this] { cmdSP_OK_Click(); });
    cmdSP_Help.OnClick([this] { cmdSP_Help_Click(); });
}

void frmChemParam::Form_Load()
{
    Screen::Hourglass();
    CenterOnScreen();
    // Resets to the first tab on each load, so the window never reopens on whichever tab was
    // showing last.
    SSTab1.SetTab(0);
    Label2.SetCaption(DeclCalcs::ChemName);
    lblVPmessage.SetCaption(
        "The Vapour Pressure required is that of the chemical in the state at the data temperature. For solids, "
        "the cooled liquid vapour pressure is also calculated.");
    SSTab1.SetVisible(true);
    LoadGrid1_SP();
    LoadGrid3_SP();
    Grid1.SetBackColor(BackColor());
    Grid3.SetBackColor(BackColor());
    Screen::DefaultPointer();
}

void frmChemParam::LoadGrid1_SP()
{
    using namespace DeclCalcs;
    ShapeGrid(Grid1, {13, 5, {1800, 1000, 900, 1000, 900}, {{1, 7}, {3, 7}}});
    // Built once because both the data temperature and the melting point are shown in Celsius
    // beside their Kelvin values.
    const std::string celsius = DegSign + "C";
    // The list always holds ten entries. When MP is not above DataTemp, including when the two are
    // equal, the fugacity and sub-cooled rows are empty vectors, not missing ones. For example, MP
    // 80 with DataTemp 25 shows both rows, while MP 0 with DataTemp 25 leaves them blank.
    const std::vector<std::vector<std::string>> rows{
        {"Chemical Type", PlainNum(ChemType)},
        {"Molar Mass ", PlainNum(MolMass), "g/mol"},
        {"Data Temperature ", PlainNum(DataTemp), celsius, PlainNum(TempK), "K"},
        {"Water Solubility ", FormatNum(WatSol), "g/m" + CubeSign, FormatNum(SolMol), "mol/m" + CubeSign},
        {"Vapour Pressure ", FormatNum(VP), "Pa"},
        {"  Melting Point  ", PlainNum(MP), celsius, PlainNum(MPK), "K"},
        // Only a solid at the data temperature has a fugacity ratio and a sub-cooled liquid.
        MP > DataTemp ? std::vector<std::string>{"  Fugacity Ratio", FormatNum(FugRatio)}
                      : std::vector<std::string>{},
        MP > DataTemp ? std::vector<std::string>{"  Sub-cooled Liquid VP", FormatNum(VPsub), "Pa"}
                      : std::vector<std::string>{},
        {"Henry's Law Constant ", FormatNum(HLC), "Pa.m" + CubeSign + "/mol"},
        {"log Kow", FormatNum(LogKow)},
    };
    FillRows(Grid1, rows);
}

void frmChemParam::LoadGrid3_SP()
{
    using namespace DeclCalcs;
    ShapeGrid(Grid3, {15, 3, {2200, 1200, 1100}, {{1, 7}, {2, 7}}});
    // The first entry is the heading row for the two coefficient forms. A "-" marks a coefficient
    // that is given in only one of the two forms. The fish row pairs Kfw with BCF_Fish in the L/kg
    // column.
    const std::vector<std::vector<std::string>> rows{
        {"", "Dimensionless", "L/kg"},
        {"log Octanol-Water (log Kow)", FormatNum(LogKow), "-"},
        {"Octanol-Water (Kow)", FormatNum(Kow), "-"},
        {"Organic Carbon-Water (Koc)", "-", FormatNum(Koc)},
        {"Air-Water (Kaw)", FormatNum(Kaw), "-"},
        {"Soil-Water", FormatNum(KsoilD), FormatNum(Ksoil_wat)},
        {"Sediment-Water", FormatNum(KsedD), FormatNum(Ksed_wat)},
        {"Suspended Particles-Water", FormatNum(KpartD), FormatNum(Kpart_wat)},
        {"Fish-Water (Kfw)", FormatNum(Kfw), FormatNum(BCF_Fish)},
        {"Aerosol-Air", FormatNum(Kaer_air), "-"},
    };
    FillRows(Grid3, rows);
}

void frmChemParam::cmdSP_OK_Click() { CloseOutputView(*this, Form<frmMain>().cmdPartC); }

void frmChemParam::cmdSP_Help_Click() { OpenViewHelp<frmHelp3>(Label1, "CHEMPARAM"); }
