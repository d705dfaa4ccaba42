// The confirmation dialog of every operation on the environment database. It shows the
// environment concerned; its OK performs the pending operation named by DBMode ("ADD", "ADD_R",
// "CHANGE", "DELETE", "DELETE_SIM") on table "Env" through the environment dialog's data
// control, rebuilds and repositions that dialog's list, and closes.
#pragma once

#include "environment_input/EnvTable.h"
#include "platform/Forms.h"

class frmDbOpEnv : public FormBase {
public:
    frmDbOpEnv();

    Label Label23{*this, 0, 0, 7980, 255};
    Image Image1{*this, 360, 480, 480, 480};
    Label Label1{*this, 960, 360, 6615, 735};
    Label Label24{*this, 960, 1140, 6615, 495};
    Label Label22{*this, 1080, 1740, 1815, 255, "Environment Name"};
    Label lblEnvName{*this, 3000, 1740, 4455, 255};
    Frame Frame1{*this, 360, 2100, 7215, 3735};
    ControlArray<Label> lblColumn;  // Volume, Density, Organic Carbon, Lipid Mass Fraction
    ControlArray<Label> lblRow;     // the compartments in display order
    ControlArray<Label> lblVol;     // as txtVol of the environment dialog
    ControlArray<Label> lblDen;     // as txtDen; 5 air, 6 water
    ControlArray<Label> lblOC;      // as txtOC
    Label lbllipid{Frame1, 6120, 2280, 975, 255};
    CommandButton cmdDB_OK{*this, 4200, 6000, 975, 375};
    CommandButton cmdDB_Canc{*this, 5400, 6000, 975, 375, "&Cancel"};
    CommandButton cmdDB_Help{*this, 6600, 6000, 975, 375, "&Help"};

    bool AddRecord();
    bool ChangeRecord();
    bool DeleteRecord();
    void Search_envDB();
    void SetFrames();
    void UpdateEnvProp();
    void SetFrames_DEL();

    // The shown environment as a row of table "Env": the name and the 16 value labels.
    EnvRecord ShownRecord() const;

protected:
    void Form_Load() override;

private:
    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();
    // Runs one record operation; a refusal is told once, naming the operation and the
    // environment, with the record set's reason.
    void Perform(bool (frmDbOpEnv::*operation)());
    // The standard environments are never changed or deleted; false (and told) for them.
    bool MayAlter();

    std::string reason_;  // why the last record operation was refused
    bool refused_ = false;
};
