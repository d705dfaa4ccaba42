// The about box: what the program is, its version and makers, and the way to the new features.
#pragma once

#include "platform/Forms.h"

class frmAbout : public FormBase {
public:
    frmAbout();

    Frame Frame1{*this, 480, 360, 5895, 5535};
    Image Image1{Frame1, 1680, 240, 495, 495};
    Label Label1{Frame1, 2520, 240, 1815, 615, "Partivo"};
    Label Label3{Frame1, 360, 960, 5175, 735};
    Label Label7{Frame1, 600, 1800, 4695, 615};
    CommandButton cmdNewFeats{Frame1, 2280, 2455, 1215, 375, "&New Features"};
    Label Label4{Frame1, 840, 3240, 4215, 975};
    Label Label5{Frame1, 360, 4200, 5175, 1215};
    CommandButton Command1{*this, 2880, 6120, 1095, 375, "C&lose"};

protected:
    void Form_Load() override;

private:
    void cmdNewFeats_Click();
    void Command1_Click();
};
