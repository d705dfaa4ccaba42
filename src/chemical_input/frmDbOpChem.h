// The confirmation of an operation on the chemical database; its OK performs the operation that
// DBMode names.
#pragma once

#include "platform/Forms.h"

class frmDbOpChem : public FormBase {
public:
    frmDbOpChem();

    Label Label3{*this, 0, 0, 8460, 255};
    CommandButton cmdDB_OK{*this, 5160, 4800, 975, 375, "&Add"};
    CommandButton cmdDB_Canc{*this, 6240, 4800, 975, 375, "&Cancel"};
    CommandButton cmdDB_Help{*this, 7320, 4800, 975, 375, "&Help"};

protected:
    void Form_Load() override;

private:
    void cmdDB_Canc_Click();
};
