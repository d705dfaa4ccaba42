// The main window: the four input steps with their markers, Compute, the output group, the
// simulation tools and the program tools.
#pragma once

#include "platform/CommonDialog.h"
#include "platform/Forms.h"

class frmMain : public FormBase {
public:
    frmMain();

    Frame fmInputs{*this, 120, 240, 3015, 5895, "MODEL INPUT"};
    CommandButton cmdUseID{fmInputs, 720, 720, 1935, 495, "Simulation &ID"};
    CommandButton cmdChemP{fmInputs, 720, 2040, 1935, 495, "Che&mical Properties"};
    CommandButton cmdEnvP{fmInputs, 720, 3360, 1935, 495, "&Environmental Properties"};
    CommandButton cmdEmis{fmInputs, 720, 4680, 1935, 495, "Emissi&ons"};
    Image Image1{fmInputs, 120, 720, 480, 480};
    Image Image2{fmInputs, 120, 2040, 480, 480};
    Image Image3{fmInputs, 120, 3360, 480, 480};
    Image Image4{fmInputs, 120, 4680, 480, 480};
    Image Image6{fmInputs, 1560, 240, 480, 480};  // holds the check mark
    Image Image7{fmInputs, 2160, 240, 480, 480};  // holds the arrow

    CommandButton cmdRunSm{*this, 3360, 3000, 975, 615, "Comp&ute       -->"};

    Frame fmOutpt{*this, 4620, 300, 2655, 5895, "MODEL OUTPUT"};
    CommandButton cmdSimP{fmOutpt, 360, 780, 1935, 495, "Chemica&l Parameters"};
    CommandButton cmdPartC{fmOutpt, 360, 1800, 1935, 495, "En&vironmental Parameters"};
    CommandButton cmdPhasP{fmOutpt, 360, 2880, 1935, 495, "&Results"};
    CommandButton cmdDiag{fmOutpt, 360, 3960, 1935, 495, "Dia&gram"};
    CommandButton cmdCharts{fmOutpt, 360, 4920, 1935, 495, "Charts"};

    Frame fmCalc{*this, 7470, 360, 2055, 1020, "Calculations"};
    CommandButton cmdCalcs{fmCalc, 360, 360, 1335, 375, "Displa&y"};

    Frame Frame3{*this, 7470, 1830, 2055, 1935, "Simulation Tools"};
    CommandButton cmdNewSm{Frame3, 360, 360, 1335, 375, "&New Simulation"};
    CommandButton cmdPrint{Frame3, 360, 840, 1335, 375, "&Print Simulation"};
    CommandButton cmdFile{Frame3, 360, 1320, 1335, 375, "&Save To File"};

    Frame Frame2{*this, 7470, 4260, 2055, 1935, "Program Tools"};
    CommandButton cmdAbout{Frame2, 360, 360, 1335, 375, "&About ..."};
    CommandButton cmdHelp{Frame2, 360, 840, 1335, 375, "&Help"};
    CommandButton cmdQuit{Frame2, 360, 1320, 1335, 375, "&Quit"};

    CommonDialog CommonDialog1;

    // Places the six groups for the screen resolution (design places for any other).
    void SetScreenLayout();
    // The output group: its buttons, their two frames and the simulation tools, all together.
    void EnableOutputGroup(bool enabled);

protected:
    void Form_Load() override;
    // The close box asks the Quit question too.
    void CloseBoxPressed() override;

private:
    void OpenInputStep(CommandButton& step);
    void OpenOutputWindow();
    // Hourglass, the window shown modally, default pointer once it is closed.
    template <class T>
    void OpenOutputWindow();
    void cmdUseID_Click();
    void cmdChemP_Click();
    void cmdEnvP_Click();
    void cmdEmis_Click();
    void cmdRunSm_Click();
    void cmdPrint_Click();
    void cmdFile_Click();
    void cmdNewSm_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();
};
