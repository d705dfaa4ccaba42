/*
 * Checks that the message globals are empty until LoadMessages runs, and hold their exact texts
 * afterwards. Line breaks appear as \n, \r\n or \n\r, and each must come through as written.
 */
#include "core/ErrMsgs.h"

#include <gtest/gtest.h>

using namespace ErrMsgs;

TEST(MessageTable, EmptyUntilLoaded)
{
    // This expects the untouched state, so it holds only if LoadMessages has not already run
    // earlier in the same process.
    EXPECT_EQ(MsgExclam, 0);
    EXPECT_TRUE(TtlIncomplete.empty());
}

TEST(MessageTable, LineBreaksAreKeptAsWritten)
{
    LoadMessages();
    EXPECT_EQ(MsgExclam, 48);
    EXPECT_EQ(MsgOKCancelExclam, 49);
    EXPECT_EQ(MsgZero, "The highlighted field may not have\na zero value.");
    EXPECT_EQ(MsgIncomplete, "The highlighted field has not\r\nbeen completed.");
    // The reversed \n\r pair is expected byte for byte, not normalised to \r\n.
    EXPECT_EQ(MsgNameExists, "The name you have entered already exists in the database.\n\rPlease enter a new name.");
    EXPECT_EQ(MsgExponent,
              "The absolute value of the exponent\r\n  of the entered value is too large.\r\n Please enter a reasonable value.");
    EXPECT_EQ(MsgNonNumeric, "The highlighted field contains a non-numeric\r\ncharacter.  Please enter a number.");
    EXPECT_EQ(MsgOC, "The organic carbon content must\r\n    be between zero and one.");
    // Only the start of this message is compared, through a prefix test with rfind at 0.
    EXPECT_EQ(MsgEnvNotInDB.rfind("The Enviroment currently displayed", 0), 0u);
    EXPECT_EQ(MsgChemNotSaved,
              "The current chemical does not exist in the chemical database.\n\r"
              "If you wish to save this chemical for future use, press \"Cancel\" and then click \"Save\".");
    EXPECT_EQ(TtlEnvNotSaved, "Environment not Saved");
    EXPECT_EQ(MsgNoOption, "Please select one of the two Save options");
}
