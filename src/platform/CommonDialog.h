// The common file dialog (save only): set up its properties, then ShowSave.
#pragma once

#include <string>

class CommonDialog {
public:
    // Flag bits as the callers give them.
    static constexpr int cdlOFNOverwritePrompt = 2;
    static constexpr int cdlOFNHideReadOnly = 4;
    static constexpr int cdlOFNPathMustExist = 2048;

    std::string DialogTitle;
    std::string Filter;  // "description|pattern|description|pattern..."
    int FilterIndex = 1;  // 1-based
    std::string DefaultExt;
    std::string InitDir;
    std::string FileName;  // the proposed name; after ShowSave the chosen path, or "" when cancelled
    int Flags = 0;

    // True when the user chose a file; false when the dialog was cancelled.
    bool ShowSave();
};
