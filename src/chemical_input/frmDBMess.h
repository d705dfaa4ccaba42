// A record to be saved is stored under its name already, with other values: change the stored
// record, or add the entered one under a new name. Serves the chemical and the environment database.
#pragma once

#include "platform/Forms.h"

class frmDBMess : public FormBase {
public:
    frmDBMess();

    Label lblTitle{*this, 0, 0, 5595, 255};
    CommandButton cmdOK{*this, 840, 3960, 1095, 375, "O&K"};
    CommandButton cmdCancel{*this, 2250, 3960, 1095, 375, "&Cancel"};
    CommandButton cmdHelp{*this, 3660, 3960, 1095, 375, "&Help"};

protected:
    void Form_Load() override;

private:
    void cmdCancel_Click();
};
