/*
 * Fills in the titles and texts of the program's warning and confirmation messages, plus two
 * numeric codes that go with them. Every title and text is empty and both codes are 0 until
 * LoadMessages runs. Calling it again rebuilds the same strings. The three found and value
 * variables are declared here but never touched by LoadMessages.
 */
#include "core/ErrMsgs.h"

namespace ErrMsgs {

// Both codes stay 0 until LoadMessages sets them.
int MsgExclam = 0;
int MsgOKCancelExclam = 0;

std::string TtlIncomplete, TtlZero, TtlNegative, TtlNonNumeric, TtlBounds, TtlChemNotSaved,
    TtlEnvNotSaved, TtlInvalidName, TtlRestore, TtlNoOption;

std::string MsgIncomplete, MsgZero, MsgNonNumeric, MsgNegative, MsgExponent, MsgLogKow, MsgOC,
    MsgChemNotSaved, MsgChemModified, MsgChemNotInDB, MsgEnvNotSaved, MsgEnvModified, MsgEnvNotInDB,
    MsgNameExists, MsgRestore, MsgNoOption;

// LoadMessages leaves these alone, so they keep these start values until other code assigns them.
bool ChemFound = false;
bool EnvFound = false;
double ValTemp = 0.0;

namespace {
// The line breaks differ from message to message, and each is kept exactly as written.
const std::string CRLF = "\r\n";
// Only MsgZero uses a bare line feed; the other two-line messages use CRLF.
const std::string LF = "\n";
// The line feed comes before the carriage return here, the reverse of CRLF; the database messages
// join their sentences with it.
const std::string LFCR = "\n\r";
}  // namespace

// Each call assigns every title and message anew, so the texts do not depend on how often or when
// it runs.
void LoadMessages()
{
    // The first code goes with single-button warnings, the second with messages that offer OK and
    // Cancel, as the names say.
    MsgExclam = 48;
    MsgOKCancelExclam = 49;

    TtlIncomplete = "Incomplete Field";
    TtlZero = "Zero Not Permitted";
    TtlNegative = "Negative Value Detected";
    TtlNonNumeric = "Non-numeric";
    TtlBounds = "Outside Reasonable Bounds";
    TtlChemNotSaved = "Chemical Not Saved";
    TtlEnvNotSaved = "Environment not Saved";
    TtlInvalidName = "Invalid Name";
    TtlRestore = "Restore Original Values";
    TtlNoOption = "No Option Selected";

    MsgIncomplete = "The highlighted field has not" + CRLF + "been completed.";
    MsgZero = "The highlighted field may not have" + LF + "a zero value.";
    MsgNonNumeric = "The highlighted field contains a non-numeric" + CRLF + "character.  Please enter a number.";
    MsgNegative = "The highlighted field must not be given a negative value." + CRLF + "Please enter a positive value.";
    // The spaces that open the second and third lines are part of the text and indent those lines
    // when shown.
    MsgExponent = "The absolute value of the exponent" + CRLF + "  of the entered value is too large." + CRLF +
                  " Please enter a reasonable value.";
    MsgLogKow = "The value entered is outside" + CRLF + "reasonable bounds. This value" + CRLF +
                "should fall between -3 and +12." + CRLF + "Note that this value is a logarithm." + CRLF +
                "Please enter a valid number.";
    // The second line is also indented by its leading spaces.
    MsgOC = "The organic carbon content must" + CRLF + "    be between zero and one.";
    // The database messages quote the button names with escaped double quotes, so the text matches
    // the dialog's captions.
    MsgChemNotSaved = "The current chemical does not exist in the chemical database." + LFCR +
                      "If you wish to save this chemical for future use, press \"Cancel\" and then click \"Save\".";
    MsgChemModified = "The current chemical name entered exists in the chemical database" + LFCR +
                      "However, one or more of the values differ" + LFCR +
                      "Pressing \"OK\" will clear the form and delete these modifications from the current simulation." +
                      LFCR +
                      "If you wish to save the modified chemical, click \"Cancel\" and then save using the database operations.";
    MsgChemNotInDB = "The Chemical currently displayed does not exist in the chemical database." + LFCR +
                     "Pressing \"OK\" will clear the form and delete the chemical from the current simulation." + LFCR +
                     "If you wish to save the current chemical, click \"Cancel\" and then save using the database operations.";
    MsgEnvNotSaved = "The current environment does not exist in the environmental database." + LFCR +
                     "If you wish to save this environment for future use, press \"Cancel\" and then click \"Save\".";
    MsgEnvModified = "The current environment name entered exists in the environmental database" + LFCR +
                     "However, one or more of the values differ" + LFCR +
                     "Pressing \"OK\" will clear the form and delete these modifications from the current simulation." +
                     LFCR +
                     "If you wish to save the modified environment, click \"Cancel\" and then save using the database operations.";
    MsgEnvNotInDB = "The Enviroment currently displayed is not in the Environmental database." + LFCR +
                    "Pressing \"OK\" will clear the form and delete the environment from the current simulation." + LFCR +
                    "If you wish to save the current environment, click \"Cancel\" and then click \"Save\".";
    // Unlike the longer database messages, this one and the two below it are a single sentence or
    // two, with at most one break.
    MsgNameExists = "The name you have entered already exists in the database." + LFCR + "Please enter a new name.";
    MsgRestore = "The original values for this entry will now be restored.";
    MsgNoOption = "Please select one of the two Save options";
}

}  // namespace ErrMsgs
