// The print dialog: the names, the identifier and comments to print, the date box, and the three
// printouts (the two-page report, the diagram page, the charts page), each ticked one a print job
// of its own, in that order. Print and Cancel hide it; New Simulation unloads it.
#pragma once

#include "platform/Forms.h"

#include <string>

class frmPrint : public FormBase {
public:
    frmPrint();

    ControlArray<Label> Label1;  // (0) title strip; (1) and (2) in Frame3
    Label Label3{*this, 1440, 600, 4095, 255};
    Label Label2{*this, 1440, 1200, 4095, 255};
    Frame Frame3{*this, 600, 1680, 5655, 2775};
    TextBox Text2{Frame3, 360, 600, 5055, 285};
    TextBox Text1{Frame3, 360, 1560, 5055, 285};
    CheckBox chkDate{Frame3, 360, 2160, 4935, 255, "Print   D&ate and Time"};
    Frame Frame2{*this, 600, 4560, 5655, 855, "Print - select all the items to print"};
    ControlArray<CheckBox> chkPrint;  // (0) report, (1) diagram, (2) charts
    CommandButton Command1{*this, 2880, 5640, 975, 375, "&Print"};
    CommandButton Command2{*this, 4095, 5640, 975, 375, "&Cancel"};
    CommandButton cmdPS_Help{*this, 5280, 5640, 975, 375, "&Help"};

    // The names, identifier and comments of the simulation as they stand now; the main window
    // calls it at every opening, so that no print carries the texts of an earlier simulation.
    void ShowSimulation();

    // The three printouts; each draws its pages and leaves the print document open for the caller.
    void PrintSim();
    void PrintDiag();
    void PrintCharts();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void cmdPS_Help_Click();

    std::string MsgSelect;
    std::string TtlSelect;
};
