// Window tests of the environment dialogs: the program started on the test seam in its own
// program folder, the identifier step done and the chemical step accepted as the chemical
// dialog's OK leaves it (a type 1 chemical at 25 C).
#pragma once

#include "core/frmTestFixture.h"
#include "core/frmUseID.h"
#include "environment_input/EnvTable.h"
#include "environment_input/frmEnvProp.h"
#include "platform/DataControl.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

class EnvDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main_ = &StartProgram();
        envPath_ = EnvDB();
        main_->cmdUseID.Press();
        Form<frmUseID>().cmdUseOK.Press();
        DeclCalcs::ChemType = 1;
        DeclCalcs::TempK = 298.15f;
        DeclCalcs::Den[DeclCalcs::Air] = 1.185413f;
        AcceptStepAsItsDialogWould(main_->Image2, main_->cmdEnvP);
    }

    frmEnvProp& Open()
    {
        EXPECT_TRUE(main_->cmdEnvP.Press());
        frmEnvProp& dialog = Form<frmEnvProp>();
        EXPECT_TRUE(dialog.Visible());
        EXPECT_TRUE(dialog.IsModal());
        return dialog;
    }

    // Picks a stored name from the dialog's list as a user would.
    static void PickName(frmEnvProp& dialog, const std::string& name)
    {
        for (int i = 0; i < dialog.cboEnvName.ListCount(); ++i) {
            if (dialog.cboEnvName.List(i) == name) return dialog.cboEnvName.Pick(i);
        }
        ADD_FAILURE() << "not in the list: " << name;
    }

    static std::vector<std::string> List(frmEnvProp& dialog)
    {
        std::vector<std::string> names;
        for (int i = 0; i < dialog.cboEnvName.ListCount(); ++i) names.push_back(dialog.cboEnvName.List(i));
        return names;
    }

    static std::array<std::string, 16> Shown(frmEnvProp& dialog) { return dialog.EnteredRecord().Values; }

    static void TypeValues(frmEnvProp& dialog, const std::array<std::string, 16>& values)
    {
        const auto boxes = dialog.ValueBoxes();
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->Type(values[i]);
    }

    // The stored row of that exact name, read afresh from the file as the next run would.
    std::optional<EnvRecord> Stored(const std::string& name) const
    {
        DataControl dc;
        OpenTable(dc, envPath_, EnvTable::kTable);
        if (!WalkToExact(dc, name)) return std::nullopt;
        EnvRecord r;
        r.EnvName = name;
        if (!EnvTable::ReadRow(dc, r)) return std::nullopt;
        return r;
    }

    std::vector<std::string> StoredNames() const
    {
        DataControl dc;
        OpenTable(dc, envPath_, EnvTable::kTable);
        return ListNames(dc).Strings();
    }

    // Every row of the file as text, to show that a refused write changed nothing.
    std::string Dump() const
    {
        sqlite3* db = nullptr;
        std::string out;
        if (sqlite3_open_v2(envPath_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                db, "SELECT rowid, * FROM Env ORDER BY rowid",
                [](void* o, int n, char** values, char**) {
                    auto& s = *static_cast<std::string*>(o);
                    for (int i = 0; i < n; ++i) s += std::string(values[i] ? values[i] : "<null>") + "|";
                    s += "\n";
                    return 0;
                },
                &out, nullptr);
        }
        sqlite3_close(db);
        return out;
    }

    void AddRow(const EnvRecord& r) const
    {
        DataControl dc;
        OpenTable(dc, envPath_, EnvTable::kTable);
        ASSERT_TRUE(dc.AddNew());
        ASSERT_TRUE(EnvTable::WriteRow(dc, r));
    }

    static EnvRecord DefaultRecord()
    {
        return {"Default", {"1e14", "2e11", "9e9", "1e8", "1e6", "2e5", "2000", "2400", "2400", "2400", "1000", "2000",
                            "0.02", "0.04", "0.2", "0.05"}};
    }

    std::string envPath_;
    frmMain* main_ = nullptr;
};
