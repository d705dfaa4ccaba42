#include "chemical_input/frmDBMess.h"

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/HelpViewer.h"

frmDBMess::frmDBMess() : FormBase("frmDBMess", 5595, 4680)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(lblTitle);
    cmdCancel.OnClick([this] { cmdCancel_Click(); });
}

void frmDBMess::Form_Load() { CenterOnScreen(); }

void frmDBMess::cmdCancel_Click()
{
    const bool chemical = DeclCalcs::DBKind == "Chemical";
    SetTitleStripColour(chemical ? "frmChemProp" : "frmEnvProp", "Label1", kTitleColour);
    Unload(*this);
}
