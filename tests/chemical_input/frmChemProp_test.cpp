// The chemical dialog on its own database copy: loading, the name lookups, validation as the user
// meets it, OK, Cancel with its snapshot, the database commands' hand-over, and a random-input run.
#include "ChemDialogFixture.h"

#include "chemical_input/ChemTable.h"
#include "chemical_input/frmDBMess.h"
#include "chemical_input/frmDbOpChem.h"
#include "core/Module1_ui.h"
#include "core/NameOrder.h"
#include "core/frmHelp3.h"
#include "support/Keyboard.h"
#include "support/NameBoxUnderLock.h"

#include <cmath>
#include <random>

namespace {

using namespace DeclCalcs;

// Fixture for the chemical dialog tests. Its helpers add rows to the table before a dialog opens,
// build type 1 records, and flatten what the dialog shows into one vector, so a whole state can be
// compared in one EXPECT_EQ.
class ChemPropTest : public ChemDialogTest {
protected:
    // Opens its own connection to the chemical table and appends r. The ASSERTs return from this
    // helper only, so a failed write is reported but the test body keeps running. Call it before
    // Open, so the row is already in the name list the dialog builds.
    void AddRow(const ChemRecord& r)
    {
        DataControl dc;
        ChemTable::Open(dc);
        ASSERT_TRUE(dc.AddNew());
        ASSERT_TRUE(ChemTable::WriteRow(dc, r));
    }
    // Only the name and molar mass vary; the type "1", the temperature 25 and the four type 1
    // values are the same in every record built here.
    static ChemRecord Type1(const std::string& name, const std::string& mw)
    {
        ChemRecord r;
        r.ChemName = name;
        r.Type = "1";
        r.MW = mw;
        r.PropertyTemp = "25";
        r.Type1 = {"10", "20", "30", "4"};
        return r;
    }
    // Every box of the shown type, so a test can say what the dialog shows.
    static std::vector<std::string> Shown(frmChemProp& d)
    {
        // The order is name, type caption, molar mass and data temperature, then the 4 type 1
        // boxes, the 6 type 2 boxes and the type 3 boxes. So index 4 is the first type 1 box and
        // index 14 (4 + 4 + 6) is the first type 3 box.
        std::vector<std::string> v{d.cbochemname.Text(), d.lblChemType.Caption(), d.txtMolMass.Text(),
                                   d.txtDataTemp.Text()};
        for (auto* a : {&d.txtType1Data, &d.txtType2Data, &d.txtType3Data})
            for (int i = 0; i < a->Count(); ++i) v.push_back((*a)[i].Text());
        return v;
    }
};

TEST_F(ChemPropTest, OpensOnTheFirstStoredRowWithEveryNameSorted)
{
    frmChemProp& d = Open();
    EXPECT_EQ(d.cbochemname.Text(), "Benzene");
    EXPECT_EQ(d.lblChemType.Caption(), "1");
    EXPECT_EQ(d.txtMolMass.Text(), "78.11");
    EXPECT_EQ(d.txtType1Data[0].Text(), "1780");
    EXPECT_EQ(d.txtType1Data[3].Text(), "2.13");
    EXPECT_TRUE(d.FrameType1.Visible());
    EXPECT_FALSE(d.FrameType2.Visible());
    EXPECT_TRUE(d.lblChemType.Visible());
    EXPECT_FALSE(d.OptChemType[0].Visible());
    EXPECT_EQ(d.Label8.Caption(), "Water Solubility (g/m" + CubeSign + ")");
    EXPECT_EQ(d.Label26.Caption(), "Melting Point  (" + DegSign + "C)");
    EXPECT_EQ(d.Label7.Caption(), "Data Temperature (" + DegSign + "C)");
    ASSERT_EQ(d.cbochemname.ListCount(), 35);
    // Each adjacent pair is compared, so the streamed index names the first place where the list
    // breaks NameOrder's order.
    for (int i = 1; i < d.cbochemname.ListCount(); ++i)
        EXPECT_TRUE(NameOrder::Before(d.cbochemname.List(i - 1), d.cbochemname.List(i))) << i;
    // Opening on a stored row leaves new-chemical mode off.
    EXPECT_FALSE(NewChem);
}

TEST_F(ChemPropTest, TypedNamesAreFoundIgnoringCasePickedNamesExactly)
{
    // This "BENZENE" has molar mass 1 and is added after the seeded Benzene. A lookup that ignores
    // case reaches Benzene (78.11) first; only an exact pick reaches this row.
    ChemRecord upper = Type1("BENZENE", "1");
    AddRow(upper);
    AddRow(Type1("Éthanol", "46.07"));
    // These names need case mapping beyond ASCII: a titlecase digraph, a Vietnamese letter and
    // Greek capitals. They are typed back below in lower and upper case.
    AddRow(Type1("ǅemal Ưu ΟΔΟΣ", "99.5"));
    frmChemProp& d = Open();

    // Typing finds the first row ignoring case; the box keeps what was typed.
    d.cbochemname.Type("benzene");
    EXPECT_EQ(d.cbochemname.Text(), "benzene");
    // 78.11 comes from the seeded row, not the added one with 1: the case-blind lookup stops at
    // the first match.
    EXPECT_EQ(d.txtMolMass.Text(), "78.11");
    d.cbochemname.Type("BENZENE");
    EXPECT_EQ(d.txtMolMass.Text(), "78.11");
    // A pick walks to the name written exactly so.
    PickName(d, "BENZENE");
    EXPECT_EQ(d.txtMolMass.Text(), "1");
    PickName(d, "Benzene");
    EXPECT_EQ(d.txtMolMass.Text(), "78.11");

    d.cbochemname.Type("éTHANOL");
    EXPECT_EQ(d.txtMolMass.Text(), "46.07");
    for (const char* typed : {"ǆemal ưu οδος", "ǄEMAL ƯU ΟΔΟΣ"}) {
        // Benzene is typed first in each round, so 99.5 can only come from looking up the typed
        // form and not from the previous round.
        d.cbochemname.Type("Benzene");
        d.cbochemname.Type(typed);
        EXPECT_EQ(d.txtMolMass.Text(), "99.5") << typed;
    }
    d.cbochemname.Type("2,2',5,5'-tetrachlorobiphenyl");
    EXPECT_EQ(d.txtMolMass.Text(), "292");

    // An unknown name and the empty name change nothing else.
    const auto before = Shown(d);
    d.cbochemname.Type("No such chemical");
    d.cbochemname.Type("");
    auto after = Shown(d);
    // The name box keeps whatever was typed last, here the empty name, so only its entry is copied
    // over before comparing. Every other box must be as it was before the unknown and empty names.
    after[0] = before[0];
    EXPECT_EQ(after, before);

    // A stored type 2 after a type 1 leaves the type 1 boxes filled but hidden.
    PickName(d, "Benzene (type 2)");
    EXPECT_TRUE(d.FrameType2.Visible());
    EXPECT_FALSE(d.FrameType1.Visible());
    EXPECT_EQ(d.txtType2Data[0].Text(), "0.2248255");
    EXPECT_EQ(d.txtType1Data[0].Text(), "0.03");
}

TEST_F(ChemPropTest, LeavingTheNameBoxKeepsTheSimulationsValuesOfAReopenedDialog)
{
    // An accepted chemical that differs from its stored row: reopened, the dialog shows it, and
    // ending the edit of its name in any way loads nothing stored.
    struct Case {
        // How the edit of the name is ended, and whether that way presses OK, which compares with
        // the stored row and asks once.
        const char* what;
        void (*leave)(frmChemProp&);
        bool okPressed;
    };
    // Return is expected to act as a press of OK. Tab and a click on a value box only move the
    // focus and must load nothing.
    const Case cases[] = {
        {"Tab", [](frmChemProp& d) { PressKeys(d, Qt::Key_Tab); }, false},
        {"Return", [](frmChemProp& d) { PressKeys(d, Qt::Key_Return); }, true},
        {"a click on OK", [](frmChemProp& d) { ClickOn(d.cmdCPOK); }, true},
        {"a click on a value box", [](frmChemProp& d) { ClickOn(d.txtMolMass); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hidden at the start of each round, so its state cannot carry over from the previous
        // round's OK.
        main_->Image2.SetVisible(false);
        frmChemProp& first = Open();
        // 1781 differs from the stored 1780. The OK below therefore asks "Chemical Not Saved" and,
        // answered OK, copies 1781 into WatSol.
        first.txtType1Data[0].Type("1781");
        AnswerOK();  // "Chemical Not Saved"
        first.cmdCPOK.Press();
        ASSERT_FALSE(IsLoaded<frmChemProp>());
        ASSERT_EQ(WatSol, 1781.0f);

        // Reopened, the dialog shows the simulation's 1781 rather than the stored 1780; this is
        // the state that leaving the name box must not overwrite.
        frmChemProp& d = Open();
        ASSERT_EQ(d.txtType1Data[0].Text(), "1781");
        // The focus is put into the name box's edit, so each leave action below ends an edit of
        // the name.
        ClickIntoEdit(d.cbochemname);
        // Clears the first OK's question, so the counts below see only what the leave action
        // caused.
        TestSeam::ClearMsgBoxes();
        if (c.okPressed) AnswerOK();
        c.leave(d);
        if (c.okPressed) {
            // OK compares the simulation's values with the stored row, and asks.
            EXPECT_EQ(TestSeam::MsgBoxes().size(), 1u);
            for (const auto& box : TestSeam::MsgBoxes()) EXPECT_EQ(box.title, ErrMsgs::TtlChemNotSaved);
            EXPECT_FALSE(IsLoaded<frmChemProp>());
            TestSeam::Reset();
        } else {
            EXPECT_TRUE(TestSeam::MsgBoxes().empty());
            EXPECT_EQ(d.txtType1Data[0].Text(), "1781");
            // After Tab or a click the dialog is still up. Cancel closes it so the next round
            // opens a fresh one; Cancel restores the opening state, which already held 1781.
            if (IsLoaded<frmChemProp>()) d.cdmCPCanc.Press();
        }
        EXPECT_EQ(WatSol, 1781.0f);
    }
}

TEST_F(ChemPropTest, NewChemicalAfterAReopenWithAnEditedValueAsksFirst)
{
    frmChemProp& first = Open();
    first.txtType1Data[0].Type("1781");
    AnswerOK();
    first.cmdCPOK.Press();
    frmChemProp& d = Open();
    ClickIntoEdit(d.cbochemname);
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    ClickOn(d.cmdNewChem);
    // Two boxes: the first OK's question, never cleared, then New Chemical's question. Answered
    // Cancel, it keeps new-chemical mode off and the edited 1781.
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 2u);
    EXPECT_EQ(TestSeam::MsgBoxes()[1].title, ErrMsgs::TtlChemNotSaved);
    EXPECT_EQ(TestSeam::MsgBoxes()[1].text, ErrMsgs::MsgChemModified);
    EXPECT_FALSE(NewChem);
    EXPECT_EQ(d.txtType1Data[0].Text(), "1781");
}

TEST_F(ChemPropTest, NewChemicalModeLoadsNothingForATypedStoredNameUntilAPick)
{
    frmChemProp& d = Open();
    ClickOn(d.cmdNewChem);  // the first stored row, unchanged: no question
    ASSERT_TRUE(NewChem);
    ClickIntoEdit(d.cbochemname);
    // In new-chemical mode a typed stored name loads nothing, even after Tab: the molar mass stays
    // empty and the type options stay visible.
    d.cbochemname.Type("Naphthalene");
    PressKeys(d, Qt::Key_Tab);
    EXPECT_TRUE(NewChem);
    EXPECT_EQ(d.cbochemname.Text(), "Naphthalene");
    EXPECT_EQ(d.txtMolMass.Text(), "");
    EXPECT_TRUE(d.OptChemType[0].Visible());
    EXPECT_FALSE(d.lblChemType.Visible());

    // A pick from the open list, by mouse or by keyboard, leaves the mode and shows the row.
    auto indexOf = [&d](const std::string& name) {
        for (int i = 0; i < d.cbochemname.ListCount(); ++i)
            if (d.cbochemname.List(i) == name) return i;
        return -1;
    };
    PickWithMouse(d, d.cbochemname, indexOf("Naphthalene"));
    EXPECT_FALSE(NewChem);
    EXPECT_EQ(d.txtMolMass.Text(), "128.19");
    EXPECT_TRUE(d.lblChemType.Visible());
    EXPECT_FALSE(d.OptChemType[0].Visible());

    // A keyboard pick loads the row as a mouse pick does, including the switch to the type 2
    // frame.
    PickWithKeys(d, d.cbochemname, indexOf("Benzene (type 2)"));
    EXPECT_EQ(d.cbochemname.Text(), "Benzene (type 2)");
    EXPECT_EQ(d.lblChemType.Caption(), "2");
    EXPECT_TRUE(d.FrameType2.Visible());
    EXPECT_EQ(d.txtType2Data[0].Text(), "0.2248255");
}

TEST_F(ChemPropTest, EachRejectionIsToldHighlightedAndFocusedInItsReactionOrder)
{
    // box picks the box to fill and entry is what is typed into it. title and text are the
    // expected message, left is what the box must hold afterwards, and focusFirst says whether the
    // focus reaches the box before the message is shown.
    struct Case {
        const char* chemical;
        TextBox* (*box)(frmChemProp&);
        const char* entry;
        const std::string* title;
        const std::string* text;
        const char* left;
        bool focusFirst;
    };
    using namespace ErrMsgs;
    // One accessor per box under test: molar mass, temperature, the fourth and second type 1
    // boxes, the first type 2 box, and the fifth and sixth type 3 boxes.
    auto mm = [](frmChemProp& d) { return &d.txtMolMass; };
    auto dt = [](frmChemProp& d) { return &d.txtDataTemp; };
    auto kow = [](frmChemProp& d) { return &d.txtType1Data[3]; };
    auto vp = [](frmChemProp& d) { return &d.txtType1Data[1]; };
    auto aw = [](frmChemProp& d) { return &d.txtType2Data[0]; };
    auto fish3 = [](frmChemProp& d) { return &d.txtType3Data[4]; };
    auto aer3 = [](frmChemProp& d) { return &d.txtType3Data[5]; };
    // The order of the checks shows in the cases. "-1e-39" is told as negative rather than out of
    // bounds, so the sign is checked before the exponent range. Only empty and zero entries move
    // the focus before the message. Every case expects the box emptied afterwards.
    const Case cases[] = {
        {"Benzene", mm, "", &TtlIncomplete, &MsgIncomplete, "", true},
        {"Benzene", mm, "0", &TtlZero, &MsgZero, "", true},
        {"Benzene", mm, "-5", &TtlNegative, &MsgNegative, "", false},
        {"Benzene", mm, "abc", &TtlNonNumeric, &MsgNonNumeric, "", false},
        {"Benzene", mm, "1,000", &TtlNonNumeric, &MsgNonNumeric, "", false},
        {"Benzene", mm, "1e-39", &TtlBounds, &MsgExponent, "", false},
        {"Benzene", mm, "-1e-39", &TtlNegative, &MsgNegative, "", false},
        {"Benzene", mm, "3.1e38", &TtlBounds, &MsgExponent, "", false},
        {"Benzene", dt, "-10", &TtlNegative, &MsgNegative, "", false},
        {"Benzene", vp, "", &TtlIncomplete, &MsgIncomplete, "", true},
        {"Benzene", kow, "12.5", &TtlBounds, &MsgLogKow, "", false},
        {"Benzene", kow, "-3.5", &TtlBounds, &MsgLogKow, "", false},
        {"Benzene", kow, "1e-39", &TtlBounds, &MsgExponent, "", false},
        {"Benzene (type 2)", aw, "-1", &TtlNegative, &MsgNegative, "", false},
        {"Benzene (type 3)", fish3, "1e-39", &TtlBounds, &MsgExponent, "", false},
        // fish-air and aerosol-air: only an empty box passes unchecked
        {"Benzene (type 3)", fish3, "1,5", &TtlNonNumeric, &MsgNonNumeric, "", false},
        {"Benzene (type 3)", aer3, "inf", &TtlNonNumeric, &MsgNonNumeric, "", false},
        {"Benzene (type 3)", fish3, "nan", &TtlNonNumeric, &MsgNonNumeric, "", false},
        {"Benzene (type 3)", aer3, "-5", &TtlNegative, &MsgNegative, "", false},
        {"Benzene (type 3)", fish3, "1e-400", &TtlBounds, &MsgExponent, "", false},
        {"Benzene (type 3)", aer3, "3.1e38", &TtlBounds, &MsgExponent, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chemical) + " / " + c.entry);
        frmChemProp& d = Open();
        PickName(d, c.chemical);
        TextBox& box = *c.box(d);
        box.Type(c.entry);
        // The focus is moved to OK first, so the box has to gain the focus again and fires
        // OnGotFocus.
        d.cmdCPOK.SetFocus();
        // 99 stays if the box never gets the focus, so the check below fails instead of passing by
        // accident.
        size_t boxesWhenFocused = 99;
        // Records how many messages exist when the box gains the focus: 0 means the focus came
        // first, 1 means the message came first.
        box.OnGotFocus([&] { boxesWhenFocused = TestSeam::MsgBoxes().size(); });
        TestSeam::ClearMsgBoxes();
        AnswerOK();
        ASSERT_TRUE(d.cmdCPOK.Press());

        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, *c.title);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].text, *c.text);
        EXPECT_EQ(box.Text(), c.left);
        // The rejected box is highlighted. Typing any entry into it, here "7", puts the window
        // background back.
        EXPECT_EQ(box.BackColor(), 0xC0C000u);
        EXPECT_TRUE(box.HasFocus());
        EXPECT_EQ(boxesWhenFocused, c.focusFirst ? 0u : 1u);
        EXPECT_TRUE(d.ErrFound);
        EXPECT_TRUE(d.Visible());
        EXPECT_FALSE(main_->Image2.Visible());
        box.Type("7");
        EXPECT_EQ(box.BackColor(), vbWindowBackground);
        // Cancel closes the dialog so the next case opens a fresh one.
        d.cdmCPCanc.Press();
    }
}

TEST_F(ChemPropTest, AnEmptyOrZeroFishAirOrAerosolAirIsTakenAsZero)
{
    struct Case {
        const char* fish;
        const char* aerosol;
    };
    // Both boxes empty, then a zero fish-air with an empty aerosol-air, then the reverse.
    for (const Case& c : {Case{"", ""}, Case{"0", ""}, Case{"", "0"}}) {
        SCOPED_TRACE(std::string("[") + c.fish + "] [" + c.aerosol + "]");
        frmChemProp& d = Open();
        PickName(d, "Benzene (type 3)");
        d.txtType3Data[4].Type(c.fish);
        d.txtType3Data[5].Type(c.aerosol);
        TestSeam::ClearMsgBoxes();
        AnswerOK();  // the edited chemical is not stored
        d.cmdCPOK.Press();
        ASSERT_FALSE(IsLoaded<frmChemProp>());
        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, ErrMsgs::TtlChemNotSaved);
        // All three are accepted as type 3 with both coefficients set to 0.
        EXPECT_EQ(ChemType, 3.0f);
        EXPECT_EQ(KFish_air, 0.0f);
        EXPECT_EQ(Kaer_air, 0.0f);
        FlushUnloaded();
    }
}

TEST_F(ChemPropTest, AnEmptyNameIsHighlightedNotCleared)
{
    frmChemProp& d = Open();
    // With both the name and the molar mass empty, only one message is told, and it falls on the
    // name box.
    d.cbochemname.Type("");
    d.txtMolMass.Type("");
    AnswerOK();
    d.cmdCPOK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, ErrMsgs::TtlIncomplete);
    EXPECT_EQ(d.cbochemname.BackColor(), 0xC0C000u);
    EXPECT_TRUE(d.cbochemname.HasFocus());
    // Three blanks count as an entry and clear the highlight.
    d.cbochemname.Type("   ");
    EXPECT_EQ(d.cbochemname.BackColor(), vbWindowBackground);
}

TEST_F(ChemPropTest, NewChemicalModeChecksTheSelectedTypesBoxes)
{
    frmChemProp& d = Open();
    d.cmdNewChem.Press();  // unchanged stored chemical: no question
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_TRUE(NewChem);
    EXPECT_EQ(d.cbochemname.Text(), "");
    EXPECT_EQ(d.txtMolMass.Text(), "");
    // The mode starts on the first type option with the type 1 frame. The hidden type label keeps
    // its caption "1".
    EXPECT_TRUE(d.OptChemType[0].Value());
    EXPECT_TRUE(d.OptChemType[2].Visible());
    EXPECT_FALSE(d.lblChemType.Visible());
    EXPECT_EQ(d.lblChemType.Caption(), "1");
    EXPECT_TRUE(d.FrameType1.Visible());

    d.OptChemType[1].SetValue(true);
    EXPECT_TRUE(d.FrameType2.Visible());
    d.cbochemname.Type("Benzene");  // new-chemical mode loads nothing
    EXPECT_EQ(d.txtMolMass.Text(), "");
    d.txtMolMass.Type("100");
    d.txtDataTemp.Type("25");
    // All six type 2 boxes are filled with 1 and then the fourth is emptied, so it is the only gap
    // and must receive the focus.
    for (int i = 0; i < 6; ++i) d.txtType2Data[i].Type("1");
    d.txtType2Data[3].Type("");
    AnswerOK();
    d.cmdCPOK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_TRUE(d.txtType2Data[3].HasFocus());
    // The type was copied as 2 before the empty box was rejected.
    EXPECT_EQ(ChemType, 2.0f);

    // A pick leaves the mode.
    PickName(d, "Toluene");
    EXPECT_FALSE(NewChem);
    EXPECT_FALSE(d.OptChemType[0].Visible());
    EXPECT_TRUE(d.lblChemType.Visible());
    EXPECT_EQ(d.txtMolMass.Text(), "92.14");
}

TEST_F(ChemPropTest, OkOnAStoredChemicalAsksNothingAndCompletesTheStep)
{
    struct Case {
        // asked marks the edits that the stored row does not match.
        const char* what;
        void (*edit)(frmChemProp&);
        bool asked;
    };
    // "5.50" equals the stored 5.5 as a number, and "BENZENE" matches the name ignoring case, so
    // neither asks. A trailing blank makes "Benzene " an unknown name, so it asks.
    const Case cases[] = {
        {"unchanged", [](frmChemProp&) {}, false},
        {"1.50 over a stored 1.5 (as 5.50 over 5.5)", [](frmChemProp& d) { d.txtType1Data[2].Type("5.50"); }, false},
        {"other case of the name", [](frmChemProp& d) { d.cbochemname.Type("BENZENE"); }, false},
        {"an edited value", [](frmChemProp& d) { d.txtType1Data[0].Type("1781"); }, true},
        {"a name not stored", [](frmChemProp& d) { d.cbochemname.Type("Benzene "); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hidden first, so its visibility afterwards shows that this OK set it.
        main_->Image2.SetVisible(false);
        frmChemProp& d = Open();
        c.edit(d);
        TestSeam::ClearMsgBoxes();
        if (c.asked) AnswerOK();
        d.cmdCPOK.Press();
        if (c.asked) {
            ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
            EXPECT_EQ(TestSeam::MsgBoxes()[0].title, ErrMsgs::TtlChemNotSaved);
            EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgChemNotSaved);
            EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 49);
        } else {
            EXPECT_TRUE(TestSeam::MsgBoxes().empty());
        }
        EXPECT_FALSE(IsLoaded<frmChemProp>());
        EXPECT_TRUE(main_->Image2.Visible());
        EXPECT_TRUE(main_->cmdEnvP.Enabled());
        EXPECT_TRUE(main_->cmdEnvP.HasFocus());
        // No case edits the molar mass, so every accepted OK copies Benzene's 78.11.
        EXPECT_EQ(MolMass, 78.11f);
    }
}

TEST_F(ChemPropTest, CancelOnTheNotSavedQuestionKeepsTheDialogOpen)
{
    frmChemProp& d = Open();
    d.txtType1Data[0].Type("1781");
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    d.cmdCPOK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.txtType1Data[0].Text(), "1781");
    EXPECT_FALSE(main_->Image2.Visible());
    // A Cancel answer leaves the edit in place and the dialog up, with no hourglass left on.
    EXPECT_FALSE(Screen::IsHourglass());
}

TEST_F(ChemPropTest, CancelPutsBackTheDialogAndTheSimulationAsTheyWereAtOpening)
{
    // An accepted chemical, then a reopen that shows the simulation's values.
    frmChemProp& first = Open();
    PickName(first, "Naphthalene (type 3)");
    // OK on an unchanged stored pick asks nothing, so no answer is queued.
    first.cmdCPOK.Press();
    ASSERT_TRUE(main_->Image2.Visible());
    const ChemEntry::Variables accepted = ChemEntry::TakeVariables();

    frmChemProp& d = Open();
    EXPECT_EQ(d.cbochemname.Text(), "Naphthalene (type 3)");
    EXPECT_TRUE(d.FrameType3.Visible());
    const auto shown = Shown(d);

    // The snapshot routine that Cancel runs first puts back what the dialog showed at opening.
    PickName(d, "Toluene");
    d.txtMolMass.Type("1");
    RestoreForm = true;
    Module1::SaveRestoreChem();
    // The name, type, molar mass, temperature and the type 3 boxes; the hidden type 1 boxes keep
    // what the pick put there.
    const auto restored = Shown(d);
    // Indices 0-3 are the name, type, molar mass and temperature, and 14-19 are the type 3 boxes
    // (see Shown).
    for (size_t i : {0, 1, 2, 3, 14, 15, 16, 17, 18, 19}) EXPECT_EQ(restored[i], shown[i]) << i;
    EXPECT_TRUE(d.FrameType3.Visible());

    // A failed OK after another pick and a New Chemical answered Cancel both copy into the
    // simulation; Cancel takes all of it back.
    PickName(d, "Toluene");
    // A log Kow of 20 fails the bounds check, yet the failed OK has already copied type 1 into
    // ChemType.
    d.txtType1Data[3].Type("20");
    AnswerOK();
    d.cmdCPOK.Press();
    EXPECT_EQ(ChemType, 1.0f);
    // Valid again, so New Chemical sees a changed chemical and asks. Answered Cancel, it still
    // copies Toluene into ChemName.
    d.txtType1Data[3].Type("2");
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    d.cmdNewChem.Press();
    EXPECT_EQ(ChemName, "Toluene");
    d.cdmCPCanc.Press();
    EXPECT_FALSE(IsLoaded<frmChemProp>());
    // Cancel returns every simulation variable to what the accepted chemical set.
    EXPECT_EQ(ChemEntry::TakeVariables(), accepted);
    EXPECT_TRUE(main_->cmdEnvP.HasFocus());
}

TEST_F(ChemPropTest, CancelAfterAFailedOkLeavesTheSimulationAsAtOpening)
{
    const ChemEntry::Variables start = ChemEntry::TakeVariables();
    frmChemProp& d = Open();
    PickName(d, "Benzene (type 2)");
    d.txtType2Data[1].Type("");
    AnswerOK();
    d.cmdCPOK.Press();
    EXPECT_EQ(ChemType, 2.0f);  // the validation set the type before rejecting the box
    d.cdmCPCanc.Press();
    EXPECT_EQ(ChemEntry::TakeVariables(), start);
    // Nothing was accepted, so Image2 stays hidden.
    EXPECT_FALSE(main_->Image2.Visible());
}

TEST_F(ChemPropTest, SaveAndDeleteHandTheirOperationToTheDatabaseDialogs)
{
    struct Case {
        const char* what;
        void (*edit)(frmChemProp&);
        bool save;
        // Together with mode, shown is the hand-over each edit must produce; save chooses Save or
        // Delete.
        const char* shown;  // the dialog opened, "" for none
        const char* mode;
    };
    // Save on an unknown name goes to ADD, and on a changed stored chemical to the record-differs
    // dialog with DBMode still empty. Delete uses DELETE only for an unchanged stored chemical; it
    // uses DELETE_SIM for any change, an unknown name or an empty molar mass.
    const Case cases[] = {
        {"save, name not stored", [](frmChemProp& d) { d.cbochemname.Type("Benzene B"); }, true, "frmDbOpChem", "ADD"},
        {"save, stored and unchanged", [](frmChemProp&) {}, true, "", ""},
        {"save, stored and changed", [](frmChemProp& d) { d.txtMolMass.Type("79"); }, true, "frmDBMess", ""},
        {"delete, unchanged", [](frmChemProp&) {}, false, "frmDbOpChem", "DELETE"},
        {"delete, changed", [](frmChemProp& d) { d.txtMolMass.Type("79"); }, false, "frmDbOpChem", "DELETE_SIM"},
        {"delete, name not stored", [](frmChemProp& d) { d.cbochemname.Type("x"); }, false, "frmDbOpChem",
         "DELETE_SIM"},
        {"delete, empty molar mass", [](frmChemProp& d) { d.txtMolMass.Type(""); }, false, "frmDbOpChem",
         "DELETE_SIM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmChemProp& d = Open();
        c.edit(d);
        // Drops the boxes and modal records left by Open and the edit, so only the button's own
        // output is checked.
        TestSeam::Reset();
        // Only the refusal shows a message box; the other cases open a modal dialog instead.
        if (std::string(c.shown).empty()) AnswerOK();
        (c.save ? d.cmdSave : d.cmdDBDel).Press();
        const std::string shown = c.shown;
        if (shown.empty()) {
            EXPECT_TRUE(TestSeam::ModalShown().empty());
            ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
            EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Cannot Save Current Chemical");
            EXPECT_EQ(TestSeam::MsgBoxes()[0].text, "This chemical already exists\r\nin the Chemical Database.");
            // Label1 keeps its normal colour when Save is refused, and turns grey while a database
            // dialog is up.
            EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
        } else {
            ASSERT_EQ(TestSeam::ModalShown().size(), 1u);
            EXPECT_EQ(TestSeam::ModalShown()[0], shown);
            EXPECT_EQ(d.Label1.BackColor(), 0x808080u);
            if (c.save) EXPECT_EQ(DBKind, "Chemical");
        }
        EXPECT_EQ(DBMode, c.mode);
        // Both dialogs are unloaded so each round starts with neither of them loaded.
        Unload<frmDbOpChem>();
        Unload<frmDBMess>();
        d.cdmCPCanc.Press();
    }
}

TEST_F(ChemPropTest, DeleteWithAnOutOfBoundsMolarMassStopsAtTheMessage)
{
    frmChemProp& d = Open();
    d.txtMolMass.Type("1e-39");
    AnswerOK();
    d.cmdDBDel.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, ErrMsgs::TtlBounds);
    // The bounds check runs before Delete hands over, so the operation dialog must not be the last
    // one shown.
    EXPECT_TRUE(TestSeam::ModalShown().empty() || TestSeam::ModalShown().back() != "frmDbOpChem");
}

TEST_F(ChemPropTest, NewChemicalOnAChangedOrUnknownChemicalAsksFirst)
{
    frmChemProp& d = Open();
    d.txtMolMass.Type("79");
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    d.cmdNewChem.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgChemModified);
    EXPECT_EQ(d.txtMolMass.Text(), "79");
    EXPECT_EQ(MolMass, 79.0f);
    EXPECT_FALSE(NewChem);

    AnswerOK();
    d.cmdNewChem.Press();
    EXPECT_TRUE(NewChem);
    TestSeam::ClearMsgBoxes();
    AnswerOK();
    d.cmdNewChem.Press();  // the empty name is not stored
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgChemNotInDB);
}

// Another copy of the program holds the chemical database while names are typed into the name
// box key by key: one wait and one message for each lock, none for the keystrokes after them.
TEST_F(ChemPropTest, TypingANameUnderALockWaitsAndTellsOnceUntilTheFileIsReadAgain)
{
    const auto nameBox = [](frmChemProp& d) {
        // Bundles what the lock helpers need: the dialog, its name box, its data control, and a
        // way to read the molar mass shown after each lookup.
        return NameBox{d, d.cbochemname, d.dBChemData, [&d] { return d.txtMolMass.Text(); }};
    };
    frmChemProp& d = Open();
    // A short busy timeout (300 ms) keeps each wait brief.
    d.dBChemData.SetBusyTimeout(300);
    ExpectOneWaitAndOneMessagePerLock(nameBox(d), ChemDB(), "Toluene", "92.14");
    d.cdmCPCanc.Press();
    // The same check for Open itself under a lock; the lambda opens a new dialog because Cancel
    // closed this one.
    ExpectOpeningUnderALockToWaitOnce([&] { return nameBox(Open()); }, ChemDB(), "Toluene", "92.14");
}

TEST_F(ChemPropTest, HelpShowsTheChemicalPropertiesDocumentWithTheTitleGreyed)
{
    frmChemProp& d = Open();
    OleColor whileUp = 0;
    std::string title;
    // Runs while help is modal: it records Label1's colour and the help title, then closes help so
    // Press returns.
    WhenShownModal<frmHelp3>([&](frmHelp3& h) {
        whileUp = d.Label1.BackColor();
        title = h.Label1.Caption();
        h.cmdClose.Press();
    });
    d.cmdCPHelp.Press();
    EXPECT_EQ(whileUp, 0x808080u);
    EXPECT_EQ(title, "Help  -  Chemical Properties");
    EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
    // HelpTopic is empty again once help is closed.
    EXPECT_EQ(HelpTopic, "");
}

TEST_F(ChemPropTest, RandomEntriesAreAcceptedFiniteOrToldOnce)
{
    // Valid numbers, zero, signs, values at and past the float range, overflow, non-numeric text,
    // blanks, padded numbers, "&H10" and "1D3" forms, partial decimals and a doubled sign.
    const char* texts[] = {"1",    "2.5",   "-3",     "0",      "12",     "78.11", "1e-39",  "-1e-39", "3e38",
                           "3.1e38", "1e400", "-1e309", "2e-45", "abc",    "1,000", "12kg",   "  ",     "",
                           " 5 ",  "&H10",  "1D3",    "-0",    "1e38",   ".5",    "5.",     "e5",     "--1"};
    const char* chemicals[] = {"Benzene", "Benzene (type 2)", "Benzene (type 3)"};
    // A fixed seed types the same sequence on every run, so a failing round can be replayed from
    // its traced number.
    std::mt19937 rng(20261215);
    auto any = [&] { return std::string(texts[rng() % std::size(texts)]); };
    const int rounds = 2000;
    int accepted = 0;
    frmChemProp* d = &Open();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        PickName(*d, chemicals[round % 3]);
        // The chemicals cycle with the round and type = round % 3 + 1 matches them, so boxes is
        // always the visible frame. Each value box is retyped with probability one half and keeps
        // the stored value otherwise.
        const int type = round % 3 + 1;
        auto& boxes = type == 1 ? d->txtType1Data : type == 2 ? d->txtType2Data : d->txtType3Data;
        d->txtMolMass.Type(any());
        d->txtDataTemp.Type(any());
        for (int i = 0; i < boxes.Count(); ++i)
            if (rng() % 2) boxes[i].Type(any());
        // Whatever is asked, at most one message box, is answered OK.
        TestSeam::Reset();
        AnswerOK();
        d->cmdCPOK.Press();
        // A dialog still visible means rejected, with exactly one message and ErrFound set.
        if (IsLoaded<frmChemProp>() && Form<frmChemProp>().Visible()) {
            ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
            ASSERT_TRUE(d->ErrFound);
        } else {
            ++accepted;
            // Accepted with at most one box, the not-saved question.
            ASSERT_LE(TestSeam::MsgBoxes().size(), 1u);
            const ChemEntry::Variables v = ChemEntry::TakeVariables();
            // All 21 simulation variables must be finite: no accepted entry may put an infinity or
            // NaN into the simulation.
            for (float x : {v.ChemType, v.MolMass, v.DataTemp, v.TempK, v.DenAir, v.WatSol, v.VP, v.MP, v.LogKow,
                            v.Kaw, v.Ksoil_wat, v.Ksed_wat, v.Kpart_wat, v.BCF_Fish, v.Kaer_wat, v.Kwat_air,
                            v.Ksoil_air, v.Ksed_air, v.Kpart_air, v.KFish_air, v.Kaer_air})
                ASSERT_TRUE(std::isfinite(x));
            FlushUnloaded();
            // The accepted dialog has closed, so a new one is opened for the next round.
            d = &Open();
        }
    }
    // Both outcomes must occur: more than 20 acceptances, but not every round.
    EXPECT_GT(accepted, 20);
    EXPECT_LT(accepted, rounds);
}

}  // namespace
