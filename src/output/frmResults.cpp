/*
 * Shows the results of the last Compute. Each compartment gets its Z, VZ, concentration and
 * amount, and totals go on row 10. Two groups of option buttons choose the concentration unit
 * (Option1) and the amount unit (Option2). Each click rewrites only its own grid column.
 * LoadGrid1_PP writes the fixed columns and then selects the first button of each group, so that
 * both unit columns are filled on every load. OK closes the view through CloseOutputView, passing
 * the main window's cmdDiag button.
 */
#include "output/frmResults.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "core/frmHelp3.h"
#include "core/frmMain.h"
#include "output/CompartmentOrder.h"
#include "output/OutputView_ui.h"
#include "platform/Screen.h"

#include <string>
#include <vector>

namespace {

// The formatted value of every compartment, in display order.
std::vector<std::string> Shown(const DeclCalcs::CompArray& values)
{
    // Values are picked by each entry's index, in kDisplayOrder, so text n lines up with the nth
    // label written by RowLabel.
    std::vector<std::string> texts;
    for (const ShownCompartment& c : kDisplayOrder) texts.push_back(FormatNum(values[c.index]));
    return texts;
}

}  // namespace

frmResults::frmResults() : FormBase("frmResults", 9030, 6450)
{
    MakeOutputView(*this, Label1, cmdPP_OK, cmdPP_Help);
    // The Frame3 array gets a single frame inside Frame6. Its three buttons are placed 240 units
    // apart, and their captions are set later in LoadGrid1_PP.
    Frame& concentration = Frame3.Add(Frame6, 4920, 3600, 1515, 1095, "Concentration");
    for (int i = 0; i < 3; ++i) Option1.Add(concentration, 120, 240 + 240 * i, 1335, 255);
    Option2.Add(Frame4, 120, 240, 735, 255, "mol");
    Option2.Add(Frame4, 120, 480, 735, 255, "kg");
    Option2.Add(Frame4, 120, 720, 735, 255, " %");
    for (Label* l : {&lblChemName, &Label2}) {
        l->SetAlignment(Alignment::Center);
        l->SetFont(BoldFont(8.25));
    }
    lblFugacity.SetFont(BoldFont(8.25));
    lblFugacity.SetTransparent(true);
    lblEmission.SetTransparent(true);
    SetTabOrder({&cmdPP_OK, &cmdPP_Help, &Option1[0], &Option2[0]});

    Option1.OnClick([this](int i) { Option1_Click(i); });
    Option2.OnClick([this](int i) { Option2_Click(i); });
    cmdPP_OK.OnClick([this] { cmdPP_OK_Click(); });
    cmdPP_Help.OnClick([this] { cmdPP_Help_Click(); });
}

void frmResults::Form_Load()
{
    using namespace DeclCalcs;
    Screen::Hourglass();
    CenterOnScreen();
    lblChemName.SetCaption(ChemName);
    Label2.SetCaption(EnvName);
    // A ChemType of 2 shows an aquivalence in mol/m³. Every other type shows a fugacity in Pa.
    if (ChemType == 2)
        lblFugacity.SetCaption("Aquivalence  " + FormatNum(Fug) + " mol/m" + CubeSign);
    else
        lblFugacity.SetCaption("Fugacity " + FormatNum(Fug) + "  Pa");
    LoadGrid1_PP();
    Grid1.SetBackColor(BackColor());
    Screen::DefaultPointer();
}

void frmResults::LoadGrid1_PP()
{
    using namespace DeclCalcs;
    Option1[0].SetCaption("mol/m" + CubeSign);
    Option1[1].SetCaption("g/m" + CubeSign);
    Option1[2].SetCaption(MicroSign2 + "g/g of solids");

    // The layout is row 0 for headings, row 1 for units, then compartment rows from row 2, with
    // the total fixed on row 10.
    ShapeGrid(Grid1, {12, 6, {1800, 1100, 1100, 1300, 1100}, {{1, 7}, {2, 7}, {3, 7}, {4, 7}}});
    std::vector<std::string> labels;
    for (const ShownCompartment& c : kDisplayOrder) labels.push_back(RowLabel(c));
    FillDown(Grid1, 0, 2, labels);
    SetCell(Grid1, 10, 0, "Total");

    const bool aquivalence = ChemType == 2;
    SetCell(Grid1, 0, 1, "    Z Value");
    // A type-2 chemical gives dimensionless Z values and VZ in m³. Other types give Z in mol/m³.Pa
    // and VZ in mol/Pa.
    SetCell(Grid1, 1, 1, aquivalence ? "dimensionless" : "mol/m" + CubeSign + ".Pa");
    FillDown(Grid1, 1, 2, Shown(Z));
    SetCell(Grid1, 0, 2, "   VZ");
    SetCell(Grid1, 1, 2, aquivalence ? "m" + CubeSign : "mol/Pa");
    FillDown(Grid1, 2, 2, Shown(VZ));
    // Only VZ and the amount column get a total; the concentration column has none.
    SetCell(Grid1, 10, 2, FormatNum(VZTot));
    SetCell(Grid1, 0, 3, "Concentration");
    SetCell(Grid1, 0, 4, "Amount");

    // Selecting them runs their Clicks, which write the two unit columns.
    Option1[0].SetValue(true);
    Option2[0].SetValue(true);
}

void frmResults::Option1_Click(int index)
{
    using namespace DeclCalcs;
    std::vector<std::string> column;
    // The column starts with its unit on row 1 of column 3, so the values land on the compartment
    // rows. For example, index 1 writes " g/m³" followed by the ConcG values.
    if (index == 0) {
        column = {" mol/m" + CubeSign};
        for (const std::string& t : Shown(ConcMol)) column.push_back(t);
    } else if (index == 1) {
        column = {" g/m" + CubeSign};
        for (const std::string& t : Shown(ConcG)) column.push_back(t);
    } else {
        // Air and water hold no solids.
        column = {MicroSign2 + "g/g of solids"};
        for (const ShownCompartment& c : kDisplayOrder)
            column.push_back(c.index == Air || c.index == Water ? "-" : FormatNum(ConcUgG[c.index]));
    }
    FillDown(Grid1, 3, 1, column);
}

void frmResults::Option2_Click(int index)
{
    using namespace DeclCalcs;
    struct Unit {
        const char* heading;
        const CompArray* amounts;
        float total;
    };
    // index must be 0, 1 or 2, one for each Option2 button, because it indexes this three-entry
    // table directly.
    const Unit units[] = {{"   mol", &AmtMol, AmtMolTot}, {"  kg", &AmtKg, AmtKgTot}, {"  %", &AmtPct, AmtPctTot}};
    const Unit& unit = units[index];
    // The percentage still states the emission in kg.
    lblEmission.SetCaption(index == 0 ? "Emission  " + PlainNum(EmisMol) + "  mol"
                                      : "Emission  " + PlainNum(EmisKg) + "  kg");
    std::vector<std::string> column{unit.heading};
    for (const std::string& t : Shown(*unit.amounts)) column.push_back(t);
    FillDown(Grid1, 4, 1, column);
    // The total for the chosen unit goes on the Total row of the amount column.
    SetCell(Grid1, 10, 4, FormatNum(unit.total));
}

void frmResults::cmdPP_OK_Click() { CloseOutputView(*this, Form<frmMain>().cmdDiag); }

void frmResults::cmdPP_Help_Click() { OpenViewHelp<frmHelp3>(Label1, "Results"); }
