// Window tests of the chemical dialogs: the program started on the test seam in a program folder of
// the test's own (with its copy of the shipped chemical database), and the identifier step done.
#pragma once

#include "chemical_input/frmChemProp.h"
#include "core/frmUseID.h"
#include "core/frmTestFixture.h"
#include <string>

class ChemDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main_ = &StartProgram();
        main_->cmdUseID.Press();
        Form<frmUseID>().cmdUseOK.Press();
    }

    frmChemProp& Open()
    {
        EXPECT_TRUE(main_->cmdChemP.Press());
        frmChemProp& dialog = Form<frmChemProp>();
        EXPECT_TRUE(dialog.Visible());
        EXPECT_TRUE(dialog.IsModal());
        return dialog;
    }

    // Picks a stored name from the dialog's list as a user would.
    static void PickName(frmChemProp& dialog, const std::string& name)
    {
        for (int i = 0; i < dialog.cbochemname.ListCount(); ++i) {
            if (dialog.cbochemname.List(i) == name) return dialog.cbochemname.Pick(i);
        }
        ADD_FAILURE() << "not in the list: " << name;
    }

    // The answer OK to the next message boxes the test expects.
    static void AnswerOK(int boxes = 1)
    {
        for (int i = 0; i < boxes; ++i) TestSeam::QueueMsgBoxAnswer(vbOK);
    }

    frmMain* main_ = nullptr;
};
