#include "chemical_input/frmDbOpChem.h"

#include "chemical_input/frmChemProp.h"
#include "core/DeclCalcs.h"
#include "core/DialogLook.h"

frmDbOpChem::frmDbOpChem() : FormBase("frmDbOpChem", 8460, 5445)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(Label3);
    cmdDB_Canc.SetCancel(true);
    cmdDB_Canc.OnClick([this] { cmdDB_Canc_Click(); });
}

void frmDbOpChem::Form_Load() { CenterOnScreen(); }

void frmDbOpChem::cmdDB_Canc_Click()
{
    DeclCalcs::DBMode = "";
    DeclCalcs::NewDBName = "";
    Form<frmChemProp>().Label1.SetBackColor(kTitleColour);
    Unload(*this);
}
