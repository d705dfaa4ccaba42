// The calculations viewer: the document that sets out the model's calculations, to read and print.
#pragma once

#include "platform/Forms.h"
#include "platform/RichTextBox.h"

class frmCalcs : public FormBase {
public:
    frmCalcs();

    Label Label1{*this, 0, 0, 9135, 255, "Partivo Model Calculations"};
    Hosted<RichTextBox> RichTextBox1{*this, 0, 240, 9135, 4935};
    CommandButton cmdClose{*this, 3720, 5280, 975, 375, "C&lose"};
    CommandButton cmdPrint{*this, 4920, 5265, 975, 375, "&Print"};

protected:
    void Form_Load() override;

private:
    void cmdPrint_Click();
    void cmdClose_Click();
};
