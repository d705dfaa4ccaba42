// A record to be saved is stored under its name already, with other values: change the stored
// record, or add the entered one under a new name. Serves the chemical database and the
// environment database, as DBKind says.
#pragma once

#include "platform/Forms.h"

class frmDBMess : public FormBase {
public:
    frmDBMess();

    Label lblTitle{*this, 0, 0, 5595, 255};
    Label Label2{*this, 240, 480, 5115, 855};
    Frame fraSave{*this, 240, 1440, 5115, 2175};
    ControlArray<OptionButton> optSave;
    Label lblNewNmPrompt{fraSave, 240, 1500, 1095, 255, "New Name"};
    TextBox txtNewNm{fraSave, 1440, 1440, 3375, 285};
    CommandButton cmdOK{*this, 840, 3960, 1095, 375, "O&K"};
    CommandButton cmdCancel{*this, 2250, 3960, 1095, 375, "&Cancel"};
    CommandButton cmdHelp{*this, 3660, 3960, 1095, 375, "&Help"};

protected:
    void Form_Load() override;

private:
    bool Chemical() const;
    // Whether a stored row of the kind's table has the name, ignoring case.
    bool NameStored(const std::string& name);
    void optSave_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
};
