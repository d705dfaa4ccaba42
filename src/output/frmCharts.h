// The charts window: the four main compartments charted by their share of the total, their
// concentration or their amount, one chart at a time as the user picks.
#pragma once

#include "platform/ChartControl.h"
#include "platform/Forms.h"

class frmCharts : public FormBase {
public:
    frmCharts();

    Label lblTitle{*this, 0, 0, 9735, 255, "Charts"};
    Label Label1{*this, 240, 360, 9255, 345};
    Frame Frame1{*this, 240, 720, 2055, 1695, "Select Data to Display"};
    // 1 Concentration, 2 Amount, 3 Percent.
    ControlArray<OptionButton> OptResult{1};
    // 0: concentration and amount; 1: percentage. They overlap; one is shown at a time.
    ControlArray<Hosted<ChartControl>> ChartQm;
    CommandButton cmd_OK{*this, 7200, 6000, 975, 375, "O&K"};
    CommandButton cmd_Help{*this, 8400, 6000, 975, 375, "&Help"};

protected:
    void Form_Load() override;

private:
    void OptResult_Click(int index);
    void cmd_OK_Click();
    void cmd_Help_Click();
};
