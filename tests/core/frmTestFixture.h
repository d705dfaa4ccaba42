// Shared start of the window tests: a fresh program state on the test seam, a program folder of
// the test's own (copies of both shipped databases, the help documents and pictures of the
// test executables' folder), database failures shown as message boxes, and the start-up as the
// program runs it. A test fails when it left a message box unanswered.
#pragma once

#include "core/Calculations.h"
#include "core/DeclCalcs.h"
#include "core/ErrMsgs.h"
#include "core/Module1.h"
#include "core/frmMain.h"
#include "core/frmSplash.h"
#include "platform/DataControl.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/QtText.h"
#include "platform/Screen.h"
#include "platform/TestSeam.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSeam::Activate();
        TestSeam::Reset();
        DeclCalcs::ResetAllForTests();
        Module1::PrevInputs = {};
        MakeProgramFolder();
        // The start-up sets these again from the program folder, to the same copies.
        DeclCalcs::ChemDBPath = DeclCalcs::ProgramFolder + "/DataFile/PvChemDB.mdb";
        DeclCalcs::EnvDBPath = DeclCalcs::ProgramFolder + "/DataFile/PvEnv.mdb";
        ReportDatabaseFailuresInMessageBoxes();
        Screen::SetPixelSizeForTests(0, 0);
    }

    void TearDown() override
    {
        EXPECT_TRUE(TestSeam::Problems().empty()) << TestSeam::Problems().front();
        ExpectEveryMessageBoxAnswered();
        UnloadAll();
        FlushUnloaded();
        DataControl::SetErrorReport(nullptr);
        Screen::DefaultPointer();
        Screen::SetPixelSizeForTests(0, 0);
    }

    // An answer the test did not choose would have been OK, which may have done harm (a style-49
    // question is then answered OK). Every message box, notices included, needs its answer queued.
    static void ExpectEveryMessageBoxAnswered()
    {
        EXPECT_EQ(TestSeam::UnansweredMsgBoxes(), 0) << "message boxes left unanswered; the last one asked: \""
                                                     << LastMsgBoxText() << "\"";
    }

    // The folder the test's program runs from, and the two databases in it.
    const std::filesystem::path& ProgramDir() const { return folder_.Path(); }
    static std::string ChemDB() { return DeclCalcs::ChemDBPath; }
    static std::string EnvDB() { return DeclCalcs::EnvDBPath; }

    // The splash, its timer, then the main window, as the program starts.
    static frmMain& StartProgram()
    {
        Form<frmSplash>().Show();
        Form<frmSplash>().SplashTimer.Fire();
        return Form<frmMain>();
    }

    // Closes every dialog a step left shown over the main window: by its Cancel button where it
    // has a usable one, else by unloading it (the identifier dialog has no Cancel).
    static void CloseDialogs()
    {
        for (int round = 0; round < 8; ++round) {
            FormBase* open = nullptr;
            for (FormBase* f : LoadedForms())
                if (f->IsModal() && f->Visible()) open = f;
            if (!open) return;
            if (open->CancelButton() && open->CancelButton()->Usable())
                open->CancelButton()->Press();
            else
                Unload(*open);
        }
        ADD_FAILURE() << "dialogs would not close";
    }

    // What the chemical and environment dialogs' OK will do to the main window: their marker
    // shows, and the next step is enabled and focused.
    static void AcceptStepAsItsDialogWould(Image& marker, CommandButton& next)
    {
        marker.SetVisible(true);
        next.SetEnabled(true);
        next.SetFocus();
    }

    // A type 2 chemical in a small environment that the calculation accepts.
    static void SetComputableSimulation()
    {
        using namespace DeclCalcs;
        ChemName = "Test chemical";
        ChemType = 2;
        MolMass = 100;
        DataTemp = 25;
        TempK = 298.15f;
        Kaw = 0.01f;
        Ksoil_wat = 10;
        Ksed_wat = 20;
        Kpart_wat = 30;
        BCF_Fish = 40;
        Kaer_wat = 1000;
        const float vol[8] = {0, 1e9f, 1e6f, 1e4f, 1e3f, 10, 1, 0.01f};
        const float den[8] = {0, 1.2f, 1000, 2400, 2400, 2400, 1000, 2000};
        for (int i = 1; i <= 7; ++i) {
            Vol[i] = vol[i];
            Den[i] = den[i];
        }
        OC[3] = 0.02f;
        OC[4] = 0.04f;
        OC[5] = 0.2f;
        Lipid = 0.05f;
        EmisKg = 1000;
    }

private:
    // Copies of the databases (a test may change them); the read-only folders are linked.
    void MakeProgramFolder()
    {
        namespace fs = std::filesystem;
        const fs::path shipped = ToStdString(QCoreApplication::applicationDirPath());
        const fs::path& mine = folder_.Path();
        fs::create_directory(mine / "DataFile");
        for (const char* db : {"PvChemDB.mdb", "PvEnv.mdb"})
            fs::copy_file(shipped / "DataFile" / db, mine / "DataFile" / db);
        for (const char* dir : {"HelpFile", "HelpFiles", "Images"})
            if (fs::exists(shipped / dir)) fs::create_directory_symlink(shipped / dir, mine / dir);
        DeclCalcs::ProgramFolder = mine.string();
    }
    static std::string LastMsgBoxText()
    {
        return TestSeam::MsgBoxes().empty() ? std::string() : TestSeam::MsgBoxes().back().text;
    }
    TempFolder folder_{"partivo-window"};
};
