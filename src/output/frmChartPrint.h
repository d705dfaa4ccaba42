// The printable charts page: all three charts at once with the simulation's identity, never
// shown on the screen. Loading it prints it as a page of the open print job; the caller unloads
// it and ends the job:
//
//     Form<frmChartPrint>();
//     Unload<frmChartPrint>();
//     Printer::Shared().EndDoc();
//
// The date line follows the print dialog's date box, which the page reads through DateShown.
#pragma once

#include "platform/ChartControl.h"
#include "platform/Forms.h"

#include <functional>

class frmChartPrint : public FormBase {
public:
    frmChartPrint();

    // 0: the product name; 1: the version.
    ControlArray<Label> Label19;
    // 0: the identifier; 1: the comments.
    ControlArray<Label> lblPrint;
    Label lblDate{*this, 240, 1200, 4335, 255};
    Label Label1{*this, 240, 1680, 9255, 345};
    ControlArray<Hosted<ChartControl>> ChartPv{3};  // percentage
    ControlArray<Hosted<ChartControl>> ChartQm{1};  // 1 concentration, 2 amount

    // Whether the print dialog's date box is ticked; until the print dialog sets it, the date
    // line is printed.
    static std::function<bool()> DateShown;

protected:
    void Form_Load() override;
};
