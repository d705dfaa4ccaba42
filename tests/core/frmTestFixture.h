// Shared start of the window tests: a fresh program state on the test seam, the program folder
// of the test executables (the data folders lie beside them), and the start-up as the program
// runs it.
#pragma once

#include "core/Calculations.h"
#include "core/DeclCalcs.h"
#include "core/ErrMsgs.h"
#include "core/Module1.h"
#include "core/frmMain.h"
#include "core/frmSplash.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/QtText.h"
#include "platform/Screen.h"
#include "platform/TestSeam.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSeam::Activate();
        TestSeam::Reset();
        DeclCalcs::ResetAllForTests();
        Module1::PrevInputs = {};
        DeclCalcs::ProgramFolder = ToStdString(QCoreApplication::applicationDirPath());
        Screen::SetPixelSizeForTests(0, 0);
    }

    void TearDown() override
    {
        EXPECT_TRUE(TestSeam::Problems().empty()) << TestSeam::Problems().front();
        UnloadAll();
        FlushUnloaded();
        Screen::DefaultPointer();
        Screen::SetPixelSizeForTests(0, 0);
    }

    // The splash, its timer, then the main window, as the program starts.
    static frmMain& StartProgram()
    {
        Form<frmSplash>().Show();
        Form<frmSplash>().SplashTimer.Fire();
        return Form<frmMain>();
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
};
