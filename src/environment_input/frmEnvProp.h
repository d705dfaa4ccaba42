// Step 3: the environment of the simulation. The user picks a stored environment or types one,
// accepts it with OK, or works on the environment database with Save, Delete and New Environment.
#pragma once

#include "environment_input/EnvTable.h"
#include "environment_input/EnvSimulation.h"
#include "platform/DataControl.h"
#include "platform/Forms.h"

#include <array>

class frmEnvProp : public FormBase {
public:
    frmEnvProp();

    Label Label1{*this, 0, 0, 8055, 255, "Environmental Properties"};
    Label Label22{*this, 360, 480, 1575, 375, "Environment  Name"};
    ComboBox cboEnvName{*this, 2040, 480, 3375, 315};
    CommandButton cmdNewEnvP{*this, 6120, 480, 1455, 375, "&New Environment"};
    Frame FrameVol{*this, 360, 960, 3375, 2895, "Volumes"};
    Frame FrameDens{*this, 4200, 960, 3375, 2895, "Density"};
    Frame Frame4{*this, 360, 4080, 3375, 855, "Lipd Fraction (g/g)"};
    Frame Frame1{*this, 4200, 4080, 3375, 1455, "Organic Carbon (g/g)"};
    Frame frDatabase{*this, 360, 5160, 3375, 975, "Database Operations"};
    CommandButton cmdSave{frDatabase, 360, 360, 1095, 375, "&Save"};
    CommandButton cmdDBDel{frDatabase, 1920, 360, 1095, 375, "&Delete"};
    CommandButton cmdEP_OK{*this, 4200, 5760, 975, 375, "O&K"};
    CommandButton cmdEnvParmCanc{*this, 5400, 5760, 975, 375, "&Cancel"};
    CommandButton cmdEP_Help{*this, 6600, 5760, 975, 375, "&Help"};

    // Volumes (m3): 0 Air, 1 Water, 2 Soil, 3 Sediment, 4 Suspended Particles, 5 Fish, 6 Aerosol.
    ControlArray<TextBox> txtVol;
    // Densities (kg/m3): 0 Soil, 1 Sediment, 2 Suspended Particles, 3 Fish, 4 Aerosol.
    ControlArray<TextBox> txtDen;
    // Air (0) and water (1) densities, shown only.
    ControlArray<Label> lblDensity;
    // Organic carbon (g/g): 0 Soil, 1 Sediment, 2 Suspended Particles.
    ControlArray<TextBox> txtOC;
    Label lblFish{Frame4, 360, 360, 1695, 285, "Fish "};
    TextBox txtLipid{Frame4, 2160, 360, 975, 285};
    ControlArray<Label> lblRow;  // the row captions of the frames

    // The table "Env"; the program reaches it only through code, so it is not drawn.
    DataControl dbenvdata;

    void AssignValues();
    void ErrCheck();
    void CompareFields();
    void Search_envDB();
    void SetFormValues_EP();

    // The 16 value boxes in the column order of table "Env".
    std::array<TextBox*, 16> ValueBoxes();
    // The dialog's environment as a row of table "Env": the name box and the value boxes.
    EnvRecord EnteredRecord();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ClearEnvForm();
    void RangeCheckEnv();
    void ShowSimEnv();
    // A value shown from the table or the simulation.
    static void ShowValue(TextBox& box, const std::string& value);
    // Save and Delete are refused while the name is a standard environment's.
    void ApplySaveDeleteRule();
    // Runs the checks and, at the first rejected box, the rejection of that box.
    void RunChecks(bool full);
    void cboEnvName_Change(bool evenInNewMode);
    void cmdEP_OK_Click();
    void cmdSave_Click();
    void cmdDBDel_Click();
    void cmdNewEnvP_Click();
    void cmdEnvParmCanc_Click();
    void cmdEP_Help_Click();
    void OpenDbOpEnv();
    // Search_envDB and, for a stored name, CompareFields, as one operation of the record set.
    // False when they could not read what they needed (the record set has told why, once): the
    // command then stops and changes nothing.
    bool LookUp();
    // AssignValues, then LookUp; when that fails the simulation's environment is put back.
    bool AssignAndLookUp();

    // The simulation's environment as it was when the dialog opened, for Cancel.
    SimEnvironment atOpening_;
};
