// The shared message table (filled once by LoadMessages at the end of the main window's load),
// the two database search results and the validation scratch value.
#pragma once

#include <string>

namespace ErrMsgs {

// Message-box styles.
extern int MsgExclam;          // 48: exclamation icon, OK
extern int MsgOKCancelExclam;  // 49: exclamation icon, OK and Cancel

// Titles.
extern std::string TtlIncomplete;
extern std::string TtlZero;
extern std::string TtlNegative;
extern std::string TtlNonNumeric;
extern std::string TtlBounds;
extern std::string TtlChemNotSaved;
extern std::string TtlEnvNotSaved;
extern std::string TtlInvalidName;
extern std::string TtlRestore;
extern std::string TtlNoOption;

// Texts.
extern std::string MsgIncomplete;
extern std::string MsgZero;
extern std::string MsgNonNumeric;
extern std::string MsgNegative;
extern std::string MsgExponent;
extern std::string MsgLogKow;
extern std::string MsgOC;
extern std::string MsgChemNotSaved;
extern std::string MsgChemModified;
extern std::string MsgChemNotInDB;
extern std::string MsgEnvNotSaved;
extern std::string MsgEnvModified;
extern std::string MsgEnvNotInDB;
extern std::string MsgNameExists;
extern std::string MsgRestore;
extern std::string MsgNoOption;

// Results of the last search of table "Chemicals" and of table "Env".
extern bool ChemFound;
extern bool EnvFound;

// The converted value of the text a numeric validation is examining.
extern double ValTemp;

void LoadMessages();

}  // namespace ErrMsgs
