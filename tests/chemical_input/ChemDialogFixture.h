// Window tests of the chemical dialogs: the program started on the test seam, with its own copy of
// the shipped chemical database in a temporary folder, and the identifier step done.
#pragma once

#include "chemical_input/frmChemProp.h"
#include "core/frmUseID.h"
#include "core/frmTestFixture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

class ChemDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main_ = &StartProgram();
        const std::filesystem::path shipped =
            std::filesystem::path(DeclCalcs::ProgramFolder) / "DataFile" / "PvChemDB.mdb";
        dbPath_ = (temp_.Path() / "PvChemDB.mdb").string();
        std::filesystem::copy_file(shipped, dbPath_);
        DeclCalcs::ChemDBPath = dbPath_;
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

    TempFolder temp_{"partivo-chem"};
    std::string dbPath_;
    frmMain* main_ = nullptr;
};
