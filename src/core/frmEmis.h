// Step 4: the amount of chemical introduced, in kg.
#pragma once

#include "platform/Forms.h"

class frmEmis : public FormBase {
public:
    frmEmis();

    Label Label1{*this, 0, 0, 5055, 255, "Emissions"};
    Frame Frame1{*this, 240, 480, 4455, 975};
    Label Label2{Frame1, 360, 360, 2055, 255, "Amount of Chemical  (kg):"};
    TextBox txtEmission{Frame1, 2520, 360, 1575, 285};
    CommandButton cmdEmOK{*this, 1560, 1680, 975, 375, "O&K"};
    CommandButton cmdCanc{*this, 2640, 1680, 975, 375, "&Cancel"};
    CommandButton cmdHelp{*this, 3720, 1680, 975, 375, "&Help"};

protected:
    void Form_Load() override;

private:
    void cmdEmOK_Click();
    void cmdCanc_Click();
    void cmdHelp_Click();
    // The rejection of the entry: optionally emptied, highlighted, told, focused.
    void Reject(bool empty, const std::string& title, const std::string& text);
};
