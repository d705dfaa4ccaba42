/*
 * Shows the current chemical's name, type, molar mass and data temperature, and the partition
 * coefficients that suit its type. Both coefficient grids sit in the same frame and overlap, so
 * Form_Load fills one of them and hides the other. A ChemType of 2 uses grdType2. Any other type,
 * including 1, uses grdType3. OK closes the view through CloseOutputView, passing the main
 * window's cmdPartC button, and Help opens frmHelp3 on "CHEMPARAM2".
 */
#include "output/frmChemParam2.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "core/frmHelp3.h"
#include "core/frmMain.h"
#include "output/OutputView_ui.h"
#include "platform/Screen.h"

frmChemParam2::frmChemParam2() : FormBase("frmChemParam2", 6420, 6585)
{
    MakeOutputView(*this, Label1, cmdSP_OK, cmdSP_Help);
    Label3.SetFont(BoldFont(8.25));
    for (Frame* f : {&Frame2, &Frame3}) f->SetFont(BoldFont(8.25));
    cmdSP_OK.OnClick([this] { cmdSP_OK_Click(); });
    cmdSP_Help.OnClick([this] { cmdSP_Help_Click(); });
}

void frmChemParam2::Form_Load()
{
    using namespace DeclCalcs;
    Screen::Hourglass();
    CenterOnScreen();
    Label3.SetCaption(ChemName);
    Label7.SetCaption(PlainNum(ChemType));
    Label2.SetCaption("Molar Mass");
    Label4.SetCaption(PlainNum(MolMass) + "  g/mol");
    Label5.SetCaption("Data Temperature");
    Label11.SetCaption(PlainNum(DataTemp) + "  " + DegSign + "C");
    // Only the value 2 selects the type-2 grid; every other ChemType falls through to the type-3
    // grid.
    if (ChemType == 2) {
        LoadgrdType2_SP();
        grdType3.SetVisible(false);
    } else {
        LoadgrdType3_SP();
        grdType2.SetVisible(false);
    }
    // Both grids get the colour, including the hidden one, so that neither stands out if it is
    // shown later.
    grdType2.SetBackColor(BackColor());
    grdType3.SetBackColor(BackColor());
    Screen::DefaultPointer();
}

void frmChemParam2::LoadgrdType2_SP()
{
    using namespace DeclCalcs;
    // The grid has ten rows and three columns. The empty second entry leaves a blank row between
    // the heading and the first coefficient.
    ShapeGrid(grdType2, {10, 3, {2200, 1200, 1100}, {{1, 1}, {2, 1}}});
    FillRows(grdType2, {
                           {"", "Dimensionless", "L/kg"},
                           {},
                           {"Air-Water", FormatNum(Kaw), "-"},
                           {"Soil-Water", FormatNum(KsoilD), FormatNum(Ksoil_wat)},
                           {"Sediment-Water", FormatNum(KsedD), FormatNum(Ksed_wat)},
                           {"Suspended Particles-Water", FormatNum(KpartD), FormatNum(Kpart_wat)},
                           {"Fish-Water", FormatNum(KfishD), FormatNum(BCF_Fish)},
                           {"Aerosol-Water", FormatNum(Kaer_wat), "-"},
                           {"Aerosol-Air", FormatNum(Kaer_air), "-"},
                       });
}

void frmChemParam2::LoadgrdType3_SP()
{
    using namespace DeclCalcs;
    // Type-3 coefficients are all taken against air and have only a dimensionless form, so this
    // grid needs just two columns.
    ShapeGrid(grdType3, {9, 2, {2200, 1300}, {{1, 1}}});
    FillRows(grdType3, {
                           {"", "Dimensionless"},
                           {},
                           {"Water-Air", FormatNum(Kwat_air)},
                           {"Soil-Air", FormatNum(Ksoil_air)},
                           {"Sediment-Air", FormatNum(Ksed_air)},
                           {"Suspended Particles-Air", FormatNum(Kpart_air)},
                           {"Fish-Air", FormatNum(KFish_air)},
                           {"Aerosol-Air", FormatNum(Kaer_air)},
                       });
}

void frmChemParam2::cmdSP_OK_Click() { CloseOutputView(*this, Form<frmMain>().cmdPartC); }

void frmChemParam2::cmdSP_Help_Click() { OpenViewHelp<frmHelp3>(Label1, "CHEMPARAM2"); }
