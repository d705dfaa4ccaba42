// The help topics: which viewer shows which document under which title for each value of
// DeclCalcs::HelpTopic, and which caller's title strip takes its colour back when the viewer closes.
#pragma once

#include <span>
#include <string>

enum class HelpViewer { Help1, Help2, Help3 };

struct HelpTopicRow {
    const char* key;       // compared exactly, case and all
    HelpViewer viewer;
    const char* document;  // appended to the program folder, separators as written
    const char* title;     // nullptr: the viewer's title strip stays empty
    const char* resetForm;   // the caller whose title strip is set back on Close; nullptr for none
    const char* resetLabel;  // that title strip, as the caller registers it ("Label1(0)" for an array element)
};

std::span<const HelpTopicRow> HelpTopicRows();

// The row of this viewer for the key; nullptr when the viewer has none (another viewer's key
// counts as none).
const HelpTopicRow* FindHelpTopic(HelpViewer viewer, const std::string& key);

// The program folder joined directly to the relative path, whose backslashes become slashes.
std::string ProgramFilePath(const std::string& programFolder, const std::string& relative);
