#include "core/HelpTopics.h"

#include <algorithm>
#include <array>

namespace {

using enum HelpViewer;

// Titles keep their blanks: two on each side of the dash, one only for the environment dialog.
constexpr std::array<HelpTopicRow, 17> kRows{{
    {"MAIN", Help3, "/HelpFile/General.rtf", nullptr, nullptr, nullptr},
    {"NEWFEATS", Help3, "/HelpFile/NewFeats.rtf", "New Features", nullptr, nullptr},
    {"CHEMPROP", Help3, "\\HelpFile\\ChProp.rtf", "Help  -  Chemical Properties", "frmChemProp", "Label1"},
    {"ENVPROP", Help3, "\\HelpFile\\EnvProp.rtf", "Help - Environment Properties", "frmEnvProp", "Label1"},
    {"CHEMPARAM", Help3, "\\HelpFile\\ChemParam.rtf", "Help  -  Chemical Parameters", "frmChemParam", "Label1"},
    {"CHEMPARAM2", Help3, "\\HelpFile\\ChemParam.rtf", "Help  -  Chemical Parameters", "frmChemParam2", "Label1"},
    {"Results", Help3, "\\HelpFile\\results.rtf", "Help  -  Results", "frmResults", "Label1"},
    {"PRINT", Help3, "\\HelpFile\\Print.rtf", "Help  -  Print Simulation", "frmPrint", "Label1(0)"},
    {"USERID", Help2, "\\HelpFile\\SimID.rtf", "Help  -  Simulation ID", "frmUseID", "lblUseID"},
    {"EMISSIONS", Help2, "\\HelpFile\\Emis.rtf", "Help  -  Emissions", "frmEmis", "Label1"},
    {"ENVPARAM", Help2, "\\HelpFile\\envparam.rtf", "Help  -  Environmental Parameters", "frmEnvParam", "Label1"},
    {"DIAG", Help2, "\\HelpFile\\Diag.rtf", "Help  -  Diagram", nullptr, nullptr},
    // The charts window greys its title strip for help too, so it gets it back like the others.
    {"CHARTS", Help2, "\\HelpFile\\Charts.rtf", "Help  -  Charts", "frmCharts", "lblTitle"},
    {"DB_OP", Help1, "\\HelpFile\\DBOps.rtf", "Help  -  Database Addition/Change/Deletion", "frmDbOpChem", "Label3"},
    {"ENVDB_OP", Help1, "\\HelpFile\\ENVDB_OP.rtf", "Help  -  Database Addition/Change/Deletion", "frmDbOpEnv",
     "Label23"},
    {"ENVDBMessS", Help1, "\\HelpFile\\ENVDBMessS.rtf", "Help  -  Database Message (Save)", "frmEnvDbMess", "Label1"},
    {"ENVDBMessD", Help1, "\\HelpFile\\ENVDBMessD.rtf", "Help  -  Database Message (Delete)", "frmEnvDbMess",
     "Label1"},
}};

}  // namespace

std::span<const HelpTopicRow> HelpTopicRows() { return kRows; }

const HelpTopicRow* FindHelpTopic(HelpViewer viewer, const std::string& key)
{
    for (const HelpTopicRow& row : kRows)
        if (row.viewer == viewer && key == row.key) return &row;
    return nullptr;
}

std::string ProgramFilePath(const std::string& programFolder, const std::string& relative)
{
    // Only the relative part: a folder name on Linux may hold a backslash of its own.
    std::string tail = relative;
    std::replace(tail.begin(), tail.end(), '\\', '/');
    return programFolder + tail;
}
