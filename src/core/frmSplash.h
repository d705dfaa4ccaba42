// The start window: the product and version for three seconds, then the main window.
#pragma once

#include "platform/Forms.h"

class frmSplash : public FormBase {
public:
    frmSplash();

    Frame Frame1{*this, 360, 360, 4815, 3135};
    Image Image1{Frame1, 1320, 360, 480, 480};
    Label Label1{Frame1, 2040, 360, 1695, 495, "Partivo"};
    Label Label2{Frame1, 360, 1080, 4095, 735};
    Label Label3{Frame1, 840, 2040, 3135, 375};
    Label Label4{Frame1, 120, 2640, 4575, 255, "the Partivo maintainers"};
    Timer SplashTimer{*this, 3000};

protected:
    void Form_Load() override;

private:
    void SplashTimer_Timer();
};
