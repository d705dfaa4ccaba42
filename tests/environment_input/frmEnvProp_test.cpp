// The environment dialog on its own database copy: loading, the name lookups and the lock on the
// standard environments, validation as the user meets it, OK with the exact comparison, Cancel
// with its snapshot, New Environment, the database commands' hand-over, and a random-input run.
#include "EnvDialogFixture.h"

#include "chemical_input/ChemTable.h"
#include "chemical_input/frmChemProp.h"
#include "core/Module1_ui.h"
#include "core/frmEmis.h"
#include "support/ExpectedDistribution.h"
#include "support/HeldFile.h"
#include "core/NumberRules.h"
#include "chemical_input/frmDBMess.h"
#include "core/frmHelp3.h"
#include "environment_input/frmDbOpEnv.h"
#include "environment_input/EnvSimulation.h"
#include "support/Keyboard.h"
#include "support/NameBoxUnderLock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

namespace {

using namespace DeclCalcs;

// Places in EnvRecord::Values.
enum : size_t { VolAir, VolWater, VolSoil, VolSed, VolSusSed, VolFish, VolAerosol, DenSoil, DenSed, DenSusSed, DenFish,
                // DenAerosol at 11 ends the five densities, the three organic-carbon fractions
                // follow at 12 to 14 and LipidBox is 15, so 16 places line up with the dialog's
                // ValueBoxes.
                DenAerosol, OCSoil, OCSed, OCSusSed, LipidBox };

// Two stored environments the tests pick, type or lower-case; Stored must find each of them.
const std::string kLake = "Lake district (10 000 km2, 20 % water)";
const std::string kArid = "Arid inland region (10 000 km2)";

class EnvPropTest : public EnvDialogTest {
protected:
    // OK pressed, the not-saved question answered as given when it comes.
    static void PressOK(frmEnvProp& d, int answer = vbOK)
    {
        // The answer is queued before the press because the question, when one comes, is asked
        // during Press.
        TestSeam::QueueMsgBoxAnswer(answer);
        d.cmdEP_OK.Press();
    }
};

TEST_F(EnvPropTest, OpensOnTheFirstStoredEnvironmentWithItsCaptions)
{
    frmEnvProp& d = Open();
    EXPECT_EQ(d.FrameVol.Caption(), "Volume (m\u00B3)");
    EXPECT_EQ(d.FrameDens.Caption(), "Density (kg/m\u00B3)");
    EXPECT_EQ(List(d), StoredNames());  // table order, not sorted
    EXPECT_EQ(List(d)[1], "Tavix - standard environment");
    EXPECT_EQ(d.cboEnvName.Text(), "Default");
    // Shown gives the 16 box texts in the order of the enum above.
    const std::array<std::string, 16> shown = Shown(d);
    EXPECT_EQ(shown, Stored("Default")->Values);
    EXPECT_EQ(shown[VolAerosol], "2000");
    EXPECT_EQ(shown[OCSoil], "0.02");
    EXPECT_EQ(d.txtVol[VolAir].SelStart(), 0);  // read from its start, wider than the box
    // The air density label is not a box: it shows the number formatted by PlainNum.
    EXPECT_EQ(d.lblDensity[0].Caption(), PlainNum(1.185413f));
    EXPECT_EQ(d.lblDensity[1].Caption(), "1000");
    // Default is a standard environment, so Save and Delete start disabled.
    EXPECT_FALSE(d.cmdSave.Enabled());
    EXPECT_FALSE(d.cmdDBDel.Enabled());
    EXPECT_TRUE(d.cmdEP_OK.HasFocus());
    // While the dialog is up, the main window's output frame is disabled.
    EXPECT_FALSE(main_->fmOutpt.Enabled());
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_EQ(DBMode, "");
}

TEST_F(EnvPropTest, TheStandardEnvironmentsAreLockedInAnyCase)
{
    frmEnvProp& d = Open();
    const struct {
        const char* name;
        bool open;
    } cases[] = {
        {"Default", false},
        {"default", false},
        {"DEFAULT", false},
        {"Tavix - standard environment", false},
        {"TAVIX - Standard Environment", false},
        {"Default ", true},
        {"Defaults", true},
        {"lake district (10 000 km2, 20 % water)", true},
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.cboEnvName.Type(c.name);
        EXPECT_EQ(d.cmdSave.Enabled(), c.open);
        EXPECT_EQ(d.cmdDBDel.Enabled(), c.open);
        d.txtLipid.SetFocus();  // LostFocus of the name box
        EXPECT_EQ(d.cmdSave.Enabled(), c.open);
    }

    // Even reached by code, as an access key would, Save and Delete do nothing for them.
    const std::string before = Dump();
    for (const char* name : {"default", "tavix - standard environment"}) {
        d.cboEnvName.Type(name);
        d.txtVol[VolSoil].Type("5");
        const size_t shownBefore = TestSeam::ModalShown().size();
        d.cmdSave.Click();
        d.cmdDBDel.Click();
        // Neither handler may show a dialog; after the loop, no message, an empty DBMode and an
        // unchanged dump show that nothing was written either.
        EXPECT_EQ(TestSeam::ModalShown().size(), shownBefore);
    }
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_EQ(DBMode, "");
    EXPECT_EQ(Dump(), before);
}

TEST_F(EnvPropTest, TypedNamesLoadOnAnExactMatchAndAreFoundIgnoringCase)
{
    frmEnvProp& d = Open();
    const auto defaults = Shown(d);
    std::string lower = kLake;
    // lower differs from kLake only in its first letter, so it loads nothing while typed but is
    // found by the case-blind lookup on OK.
    lower[0] = 'l';
    // Letter by letter: the boxes keep theirs until the text is a stored name exactly.
    d.cboEnvName.Type("Lake");
    EXPECT_EQ(Shown(d), defaults);
    d.cboEnvName.Type(lower);
    EXPECT_EQ(Shown(d), defaults);
    d.cboEnvName.Type(kLake);
    EXPECT_EQ(Shown(d), Stored(kLake)->Values);

    // The stored values under the name in other case: accepted without a question.
    d.cboEnvName.Type(lower);
    // OK finds the lake row ignoring case and its values equal, so no question comes, the dialog
    // closes and EnvName keeps the typed case.
    d.cmdEP_OK.Press();
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_FALSE(IsLoaded<frmEnvProp>());
    EXPECT_EQ(EnvName, lower);
    // The lake's stored air volume, as the simulation takes it in float.
    EXPECT_EQ(Vol[Air], 1e13f);
    EXPECT_TRUE(main_->Image3.Visible());
    EXPECT_TRUE(main_->cmdEmis.Enabled());
    EXPECT_TRUE(main_->cmdEmis.HasFocus());
}

TEST_F(EnvPropTest, AStoredRowIsShownUpToItsFirstMissingValue)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(envPath_.c_str(), &db), SQLITE_OK);
    // A row with only VolAir and VolWater filled; filling stops at the first missing column,
    // VolSoil, so the other 14 boxes keep Default's texts.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO Env (EnvName, VolAir, VolWater) VALUES ('Partial', 5, 6)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    frmEnvProp& d = Open();
    const auto defaults = Shown(d);
    PickName(d, "Partial");
    auto expected = defaults;
    expected[VolAir] = "5";
    expected[VolWater] = "6";
    EXPECT_EQ(Shown(d), expected);
}

TEST_F(EnvPropTest, TheComparisonIsNumericToTheDigitsAStoredValueIsShownWith)
{
    // Default's row with OCSusSed changed to 0.3, under a name of its own.
    EnvRecord exact = DefaultRecord();
    exact.EnvName = "Exact test";
    exact.Values[OCSusSed] = "0.3";
    AddRow(exact);
    const struct {
        size_t box;
        const char* typed;
        bool equal;
    } cases[] = {
        {DenFish, "1e3", true},       {DenFish, "1000.0", true},     {VolAir, "100000000000000", true},
        {OCSusSed, ".3", true},       {OCSusSed, "0.30000001", false}, {DenFish, "1000.0001", false},
        {VolAerosol, "2e3", true},    {VolAerosol, "2001", false},
        // Past the 15 digits a stored number is shown with, another double still equals it.
        {VolAir, "100000000000000.1", true}, {VolAir, "100000000000001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestSeam::ClearMsgBoxes();
        frmEnvProp& d = Open();
        PickName(d, "Exact test");
        d.ValueBoxes()[c.box]->Type(c.typed);
        // Called in this order: the lookup sets ErrMsgs::EnvFound and finds the row, and
        // CompareFields then sets SameAsDB against it.
        d.Search_envDB();
        ASSERT_TRUE(ErrMsgs::EnvFound);
        d.CompareFields();
        EXPECT_EQ(SameAsDB, c.equal);
        // An unequal value brings the not-saved question, answered Cancel, so the dialog can stay
        // loaded and is cancelled below.
        PressOK(d, vbCancel);
        EXPECT_EQ(TestSeam::MsgBoxes().size(), c.equal ? 0u : 1u);
        if (IsLoaded<frmEnvProp>()) d.cmdEnvParmCanc.Press();
        FlushUnloaded();
    }
}

TEST_F(EnvPropTest, ASeventeenDigitValueEqualsItsStoredRowAfterItsOwnSave)
{
    const std::string name = "Seventeen digits";
    frmEnvProp& d = Open();
    d.cboEnvName.Type(name);
    // A 17-digit number that no 15-digit text holds exactly.
    d.txtVol[VolAir].Type("12345678901234567");
    // Save on a new name goes straight to frmDbOpEnv, whose OK writes the row.
    d.cmdSave.Press();
    ASSERT_TRUE(IsLoaded<frmDbOpEnv>());
    Form<frmDbOpEnv>().cmdDB_OK.Press();
    ASSERT_FALSE(IsLoaded<frmDbOpEnv>());
    {
        DataControl dc;  // stored in full
        OpenTable(dc, envPath_, EnvTable::kTable);
        ASSERT_TRUE(WalkToExact(dc, name));
        EXPECT_EQ(dc.Fields("VolAir").Number(), 12345678901234567.0);
    }
    EXPECT_EQ(d.txtVol[VolAir].Text(), "1.23456789012346E+16");  // shown again with 15 digits

    // Save finds nothing to store, Delete offers the deletion from the database, OK asks nothing.
    TestSeam::QueueMsgBoxAnswer(vbOK);
    // The dialog now equals its own row, so Save stops at this message and no frmDBMess opens.
    d.cmdSave.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Cannot Save Current Environment");
    EXPECT_FALSE(IsLoaded<frmDBMess>());
    d.cmdDBDel.Press();
    // An unchanged stored row gets DELETE, not DELETE_SIM.
    EXPECT_EQ(DBMode, "DELETE");
    Form<frmDbOpEnv>().cmdDB_Canc.Press();
    TestSeam::ClearMsgBoxes();
    d.cmdEP_OK.Press();
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_FALSE(IsLoaded<frmEnvProp>());
    EXPECT_TRUE(main_->Image3.Visible());
    EXPECT_EQ(EnvName, name);
}

// Another copy holds the file while a command compares the dialog with the stored row: the
// command waits once for the whole lookup, tells it once, and changes nothing: no write, no
// question, no database dialog, no close, the simulation's environment as before.
TEST_F(EnvPropTest, ACommandThatCannotReadTheStoredRowStopsAfterOneWaitAndChangesNothing)
{
    // A short busy timeout keeps each wait brief; Waits is read before and after each press, so
    // the difference is the command's own waits.
    constexpr int kTimeoutMs = 300;
    frmEnvProp& d = Open();
    d.dbenvdata.SetBusyTimeout(kTimeoutMs);
    const std::string before = Dump();
    // The other copy that holds the file while each press runs inside While.
    HeldFile other(envPath_);
    const struct {
        const char* what;
        CommandButton* button;
        bool edited;
    } cases[] = {
        {"OK, a value changed", &d.cmdEP_OK, true},
        {"OK, unchanged", &d.cmdEP_OK, false},
        {"Save, a value changed", &d.cmdSave, true},
        {"Save, unchanged", &d.cmdSave, false},
        {"Delete, unchanged", &d.cmdDBDel, false},
        {"New Environment, a value changed", &d.cmdNewEnvP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PickName(d, kLake);
        if (c.edited) d.txtVol[VolSoil].Type("7e8");
        // The simulation's environment before the press, compared afterwards to show nothing was
        // taken in.
        const EnvRecord simulation = EnvSimulation::Shown();
        const auto shown = Shown(d);
        const size_t modal = TestSeam::ModalShown().size();
        TestSeam::ClearMsgBoxes();
        TestSeam::QueueMsgBoxAnswer(vbOK);
        const long waits = d.dbenvdata.Waits();
        other.While([&] { c.button->Press(); });
        EXPECT_EQ(d.dbenvdata.Waits() - waits, 1);
        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Environment Database");
        EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("in use by another copy"), std::string::npos)
            << TestSeam::MsgBoxes()[0].text;
        ASSERT_TRUE(IsLoaded<frmEnvProp>());
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(TestSeam::ModalShown().size(), modal);
        EXPECT_EQ(d.cboEnvName.Text(), kLake);
        EXPECT_EQ(Shown(d), shown);
        EXPECT_EQ(EnvSimulation::Shown().EnvName, simulation.EnvName);
        EXPECT_EQ(EnvSimulation::Shown().Values, simulation.Values);
        EXPECT_FALSE(main_->Image3.Visible());
        EXPECT_FALSE(NewEnv);
        EXPECT_EQ(DBMode, "");
        // The title is back at 0x404000, so no command stopped with a database dialog's colour
        // left on it.
        EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
        EXPECT_EQ(Dump(), before);
    }

    // Let go, the same command compares again and asks about the change.
    TestSeam::ClearMsgBoxes();
    d.txtVol[VolSoil].Type("7e8");
    PressOK(d, vbCancel);
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgEnvNotSaved);
}

// Another copy of the program holds the environment database while names are typed into the
// name box key by key: one wait and one message for each lock, none for the keystrokes after them.
TEST_F(EnvPropTest, TypingANameUnderALockWaitsAndTellsOnceUntilTheFileIsReadAgain)
{
    const auto nameBox = [](frmEnvProp& d) {
        // Gives the shared lock helper the name box, the data control and a reader of the air
        // volume box, which shows whether a typed name loaded its row.
        return NameBox{d, d.cboEnvName, d.dbenvdata, [&d] { return d.txtVol[VolAir].Text(); }};
    };
    // The arid row's stored air volume, which the box must show once the name loads.
    const std::string aridAir = Stored(kArid)->Values[VolAir];
    frmEnvProp& d = Open();
    d.dbenvdata.SetBusyTimeout(300);
    ExpectOneWaitAndOneMessagePerLock(nameBox(d), envPath_, kArid, aridAir);
    d.cmdEnvParmCanc.Press();
    // A second run in which opening the dialog itself meets the lock and must wait once.
    ExpectOpeningUnderALockToWaitOnce([&] { return nameBox(Open()); }, envPath_, kArid, aridAir);
}

TEST_F(EnvPropTest, EachRejectionIsToldHighlightedAndFocused)
{
    using namespace ErrMsgs;
    frmEnvProp& d = Open();
    // A lipid value that none of the boxes holds, so any take into the simulation would show.
    Lipid = 0.07f;
    const auto stored = Shown(d);

    // The name box: highlighted and focused, never emptied.
    d.cboEnvName.Type("");
    // The air volume is emptied too, yet one message comes and the name box is highlighted: the
    // checks stop at the first rejection.
    d.txtVol[VolAir].Type("");
    TestSeam::QueueMsgBoxAnswer(vbOK);
    d.cmdEP_OK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, TtlIncomplete);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_EQ(d.cboEnvName.BackColor(), 0xC0C000u);
    EXPECT_TRUE(d.cboEnvName.HasFocus());
    d.cboEnvName.Type("Somewhere");
    EXPECT_EQ(d.cboEnvName.BackColor(), vbWindowBackground);

    const struct {
        size_t box;
        const char* typed;
        const std::string* title;
        const char* left;
    } cases[] = {
        {VolAir, "", &TtlIncomplete, ""},          {VolAerosol, "abc", &TtlNonNumeric, ""},
        {VolWater, "0", &TtlZero, ""},              {VolFish, "-5", &TtlNegative, ""},
        {VolSoil, "-1e-39", &TtlBounds, ""},        {LipidBox, "1.5", &TtlBounds, ""},
        {DenAerosol, "1e39", &TtlBounds, ""},       {OCSed, "2", &TtlBounds, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestSeam::ClearMsgBoxes();
        // All 16 boxes are restored first so that only the one box is wrong.
        TypeValues(d, stored);
        TextBox& box = *d.ValueBoxes()[c.box];
        box.Type(c.typed);
        TestSeam::QueueMsgBoxAnswer(vbOK);
        d.cmdEP_OK.Press();
        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, *c.title);
        EXPECT_EQ(box.Text(), c.left);
        EXPECT_EQ(box.BackColor(), 0xC0C000u);
        EXPECT_TRUE(box.HasFocus());
        EXPECT_TRUE(ErrFound);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(Lipid, 0.07f);  // nothing was taken into the simulation
        EXPECT_FALSE(main_->Image3.Visible());
        // Typing into a highlighted box clears its highlight.
        box.Type("1");
        EXPECT_EQ(box.BackColor(), vbWindowBackground);
    }
    EXPECT_EQ(d.txtVol[VolAir].BackColor(), vbWindowBackground);
}

TEST_F(EnvPropTest, AcceptedValuesReachTheSimulationAndShowWhenReopened)
{
    const std::array<std::string, 16> typed = {"1.5e13", "3e10", "7e8", "1e8", "2e5", "4e4", "200", "2500", "2300",
                                               "1500", "1000", "2100", "0.03", "0.05", "0.25", "0.06"};
    // The same entry for each chemical type; only the reopened lipid box differs between them.
    for (float type : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(type);
        ChemType = type;
        frmEnvProp& d = Open();
        d.cboEnvName.Type("My region");
        TypeValues(d, typed);
        PressOK(d);
        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgEnvNotSaved);
        // The not-saved question uses style 49, unlike the style 48 of every rejection.
        EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 49);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, ErrMsgs::TtlEnvNotSaved);
        ASSERT_FALSE(IsLoaded<frmEnvProp>());
        EXPECT_EQ(EnvName, "My region");
        // Variable(i) is the simulation's float for box i, in the enum's order.
        for (size_t i = 0; i < typed.size(); ++i) EXPECT_EQ(EnvSimulation::Variable(i), (float)std::stod(typed[i])) << i;
        // Water and air densities have no box; the simulation keeps 1000 and 1.185413 for them.
        EXPECT_EQ(Den[Water], 1000.0f);
        EXPECT_EQ(Den[Air], 1.185413f);
        FlushUnloaded();

        // Reopened: the simulation's environment, the lipid box only for a type 1 chemical; the
        // snapshot that Cancel would put back is what the reopened dialog shows.
        frmEnvProp& again = Open();
        EXPECT_EQ(again.cboEnvName.Text(), "My region");
        // Opening stores the simulation's values in PrevInputs, the snapshot that Cancel puts
        // back.
        EXPECT_EQ(Module1::PrevInputs.Vol[Soil], Vol[Soil]);
        auto shown = Shown(again);
        // The reopened boxes show the simulation's floats formatted by PlainNum, not the typed
        // texts.
        for (size_t i = 0; i < 15; ++i) EXPECT_EQ(shown[i], PlainNum((float)std::stod(typed[i]))) << i;
        EXPECT_EQ(shown[LipidBox], type == 1.0f ? "0.06" : "0.05");
        again.cmdEnvParmCanc.Press();
        FlushUnloaded();
        TestSeam::ClearMsgBoxes();
    }
}

TEST_F(EnvPropTest, CancelLeavesTheSimulationAsTheDialogFoundIt)
{
    frmEnvProp& first = Open();
    // The arid environment is accepted first, so Cancel has a state other than Default to return
    // to.
    PickName(first, kArid);
    first.cmdEP_OK.Press();
    ASSERT_FALSE(IsLoaded<frmEnvProp>());
    FlushUnloaded();
    // The simulation's environment as accepted, compared bit for bit with memcmp after the cancel.
    const SimEnvironment accepted = SimEnvironment::Capture();

    // An OK whose question is answered Cancel has taken the values already; Cancel undoes it.
    frmEnvProp& d = Open();
    d.cboEnvName.Type("Changed");
    d.txtVol[VolSoil].Type("123");
    d.txtLipid.Type("0.5");
    PressOK(d, vbCancel);
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(Vol[Soil], 123.0f);
    TestSeam::QueueMsgBoxAnswer(vbOK);
    d.cmdNewEnvP.Press();  // the form is cleared, the values taken again
    d.txtVol[VolSoil].Type("9");
    // Cancel puts back the snapshot taken when this dialog opened, undoing both the OK and the New
    // Environment take.
    d.cmdEnvParmCanc.Press();
    EXPECT_FALSE(IsLoaded<frmEnvProp>());
    const SimEnvironment after = SimEnvironment::Capture();
    EXPECT_EQ(after.EnvName, kArid);
    EXPECT_EQ(std::memcmp(after.Vol, accepted.Vol, sizeof after.Vol), 0);
    EXPECT_EQ(std::memcmp(after.Den, accepted.Den, sizeof after.Den), 0);
    EXPECT_EQ(std::memcmp(after.OC, accepted.OC, sizeof after.OC), 0);
    EXPECT_EQ(after.Lipid, accepted.Lipid);
    EXPECT_TRUE(main_->cmdEmis.HasFocus());
    EXPECT_EQ(DBMode, "");
    EXPECT_FALSE(SaveForm);
    EXPECT_FALSE(RestoreForm);
    // NewEnv is global and was set by New Environment; it is cleared so that later tests do not
    // start in that mode.
    NewEnv = false;
}

TEST_F(EnvPropTest, TheSnapshotCopiesTheBoxesBothWays)
{
    frmEnvProp& d = Open();
    const auto atOpening = Shown(d);
    // The simulation's arrays count compartments from 1: Vol[7] is the aerosol volume, Den[6] the
    // fish density and Den[2] water, matching Default's 2000 and 1000.
    EXPECT_EQ(Module1::PrevInputs.Vol[7], 2000.0f);
    EXPECT_EQ(Module1::PrevInputs.Den[6], 1000.0f);
    EXPECT_EQ(Module1::PrevInputs.OCSusSed, 0.2f);
    EXPECT_EQ(Module1::PrevInputs.Lipid, 0.05f);
    EXPECT_EQ(Module1::PrevInputs.Den[2], 1000.0f);
    for (TextBox* box : d.ValueBoxes()) box->Type("7");
    d.lblDensity[0].SetCaption("9");
    // RestoreForm makes SaveRestoreEnv copy the snapshot back into the boxes and clear the flag.
    RestoreForm = true;
    Module1::SaveRestoreEnv();
    EXPECT_FALSE(RestoreForm);
    auto restored = Shown(d);
    // Compared through Val, since a restored box may format its number differently from the loaded
    // text.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(Val(restored[i]), Val(atOpening[i])) << i;
    EXPECT_EQ(d.lblDensity[0].Caption(), "0");  // the load took it before the main window wrote it
    // Neither flag: nothing moves.
    d.txtVol[VolAir].Type("5");
    Module1::SaveRestoreEnv();
    EXPECT_EQ(d.txtVol[VolAir].Text(), "5");
}

TEST_F(EnvPropTest, NewEnvironmentAsksOnlyForAChangedOrUnknownEnvironment)
{
    using namespace ErrMsgs;
    frmEnvProp& d = Open();
    PickName(d, kLake);

    // A value beyond the window stops it before anything is taken.
    d.txtDen[3].Type("1e-39");
    TestSeam::QueueMsgBoxAnswer(vbOK);
    d.cmdNewEnvP.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, TtlBounds);
    EXPECT_EQ(d.txtDen[3].Text(), "");
    EXPECT_EQ(EnvName, "");
    // Picking again restores the lake's stored values in all boxes.
    PickName(d, kLake);

    // Changed: the question, and Cancel keeps the form (the values are taken regardless).
    TestSeam::ClearMsgBoxes();
    d.txtVol[VolSoil].Type("0");  // zero and letters pass the magnitude check
    d.txtOC[0].Type("abc");
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    d.cmdNewEnvP.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, MsgEnvModified);
    EXPECT_EQ(d.cboEnvName.Text(), kLake);
    // The zero was taken although Cancel kept the form, and New Environment mode did not begin.
    EXPECT_EQ(Vol[Soil], 0.0f);
    EXPECT_FALSE(NewEnv);

    // Unknown name: its own question.
    TestSeam::ClearMsgBoxes();
    d.cboEnvName.Type("Nowhere");
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    d.cmdNewEnvP.Press();
    EXPECT_EQ(TestSeam::MsgBoxes().at(0).text, MsgEnvNotInDB);

    // Unchanged stored: cleared without a question; typed names then load nothing, picks do.
    TestSeam::ClearMsgBoxes();
    PickName(d, kLake);
    d.cmdNewEnvP.Press();
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_TRUE(NewEnv);
    EXPECT_EQ(d.cboEnvName.Text(), "");
    for (const std::string& s : Shown(d)) EXPECT_EQ(s, "");
    // Clearing empties every box but leaves the water density label at 1000.
    EXPECT_EQ(d.lblDensity[1].Caption(), "1000");
    d.cboEnvName.Type(kArid);
    // In New Environment mode, a typed stored name loads nothing; only a pick does.
    EXPECT_EQ(d.txtVol[VolAir].Text(), "");
    PickName(d, kArid);
    EXPECT_EQ(Shown(d), Stored(kArid)->Values);
    NewEnv = false;
}

TEST_F(EnvPropTest, LeavingTheNameBoxKeepsTheSimulationsValuesOfAReopenedDialog)
{
    // An accepted "Default" with one value other than stored: reopened, the dialog shows it, and
    // ending the edit of its name in any way loads nothing stored.
    struct Case {
        const char* what;
        void (*leave)(frmEnvProp&);
        bool okPressed;
    };
    const Case cases[] = {
        {"Tab", [](frmEnvProp& d) { PressKeys(d, Qt::Key_Tab); }, false},
        {"Return", [](frmEnvProp& d) { PressKeys(d, Qt::Key_Return); }, true},
        {"a click on OK", [](frmEnvProp& d) { ClickOn(d.cmdEP_OK); }, true},
        {"a click on a value box", [](frmEnvProp& d) { ClickOn(d.txtLipid); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's OK showed Image3; it is hidden again so each case starts alike.
        main_->Image3.SetVisible(false);
        frmEnvProp& first = Open();
        ASSERT_EQ(first.cboEnvName.Text(), "Default");
        first.txtVol[VolSoil].Type("8e9");
        PressOK(first);  // "Environment not Saved", answered OK
        ASSERT_FALSE(IsLoaded<frmEnvProp>());
        ASSERT_EQ(Vol[Soil], 8e9f);
        FlushUnloaded();
        TestSeam::ClearMsgBoxes();

        frmEnvProp& d = Open();
        // The simulation's 8e9 shows as 8E+09, not Default's stored value, so leaving the name box
        // must not reload Default.
        ASSERT_EQ(d.txtVol[VolSoil].Text(), "8E+09");
        ClickIntoEdit(d.cboEnvName);
        // Return and a click on OK press OK, whose not-saved question needs an answer.
        if (c.okPressed) TestSeam::QueueMsgBoxAnswer(vbOK);
        c.leave(d);
        if (c.okPressed) {
            EXPECT_EQ(TestSeam::MsgBoxes().size(), 1u);
            for (const auto& box : TestSeam::MsgBoxes()) EXPECT_EQ(box.title, ErrMsgs::TtlEnvNotSaved);
            EXPECT_FALSE(IsLoaded<frmEnvProp>());
            TestSeam::Reset();
        } else {
            EXPECT_TRUE(TestSeam::MsgBoxes().empty());
            EXPECT_EQ(d.txtVol[VolSoil].Text(), "8E+09");
            if (IsLoaded<frmEnvProp>()) d.cmdEnvParmCanc.Press();
        }
        EXPECT_EQ(Vol[Soil], 8e9f);
        FlushUnloaded();
    }
}

TEST_F(EnvPropTest, NewEnvironmentAfterAReopenWithAnEditedValueAsksFirst)
{
    frmEnvProp& first = Open();
    first.txtVol[VolSoil].Type("8e9");
    PressOK(first);
    FlushUnloaded();
    frmEnvProp& d = Open();
    ClickIntoEdit(d.cboEnvName);
    TestSeam::ClearMsgBoxes();
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    // The name is still Default, but 8e9 differs from its stored row, so New Environment asks, and
    // Cancel keeps the box and the mode off.
    ClickOn(d.cmdNewEnvP);
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgEnvModified);
    EXPECT_FALSE(NewEnv);
    EXPECT_EQ(d.txtVol[VolSoil].Text(), "8E+09");
}

TEST_F(EnvPropTest, NewEnvironmentModeLoadsNothingForATypedStoredNameUntilAPick)
{
    frmEnvProp& d = Open();
    // New Environment mode is on, with every box empty.
    ClickOn(d.cmdNewEnvP);  // the stored "Default", unchanged: no question
    ASSERT_TRUE(NewEnv);
    ClickIntoEdit(d.cboEnvName);
    d.cboEnvName.Type(kArid);
    PressKeys(d, Qt::Key_Tab);
    EXPECT_TRUE(NewEnv);
    EXPECT_EQ(d.cboEnvName.Text(), kArid);
    for (const std::string& v : Shown(d)) EXPECT_EQ(v, "");

    // A pick from the open list, by mouse or by keyboard, shows the picked row.
    const std::vector<std::string> names = List(d);
    // Position of a name in the list as shown, for the mouse and keyboard picks.
    auto indexOf = [&names](const std::string& name) {
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    PickWithMouse(d, d.cboEnvName, indexOf(kArid));
    EXPECT_EQ(Shown(d), Stored(kArid)->Values);
    PickWithKeys(d, d.cboEnvName, indexOf(kLake));
    EXPECT_EQ(d.cboEnvName.Text(), kLake);
    EXPECT_EQ(Shown(d), Stored(kLake)->Values);
    NewEnv = false;
}

TEST_F(EnvPropTest, SaveAndDeleteHandTheirOperationToTheDatabaseDialogs)
{
    frmEnvProp& d = Open();
    const std::string before = Dump();
    // A reference to the live list, so its size grows with each modal show below.
    const auto& shownModal = TestSeam::ModalShown();

    // Stored with equal values: told, nothing written, no dialog.
    PickName(d, kLake);
    TestSeam::QueueMsgBoxAnswer(vbOK);
    d.cmdSave.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Cannot Save Current Environment");
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, "This environment already exists\r\nin the Database.");
    EXPECT_EQ(DBMode, "");
    // Save sets DBKind even when it stops at the message.
    EXPECT_EQ(DBKind, "Environment");
    EXPECT_EQ(Dump(), before);

    struct Case {
        const char* what;
        std::function<void()> enter;
        CommandButton* button;
        const char* dialog;
        const char* mode;
    };
    const Case cases[] = {
        {"save changed", [&] { PickName(d, kLake); d.txtVol[VolSed].Type("5e7"); }, &d.cmdSave, "frmDBMess", "ADD"},
        {"save new", [&] { d.cboEnvName.Type("Brand new"); }, &d.cmdSave, "frmDbOpEnv", "ADD"},
        {"delete unchanged", [&] { PickName(d, kArid); }, &d.cmdDBDel, "frmDbOpEnv", "DELETE"},
        {"delete in other case", [&] { PickName(d, kArid); d.cboEnvName.Type("ARID INLAND REGION (10 000 KM2)"); },
         &d.cmdDBDel, "frmDbOpEnv", "DELETE"},
        {"delete changed", [&] { PickName(d, kArid); d.txtLipid.Type("0.1"); }, &d.cmdDBDel, "frmDbOpEnv",
         "DELETE_SIM"},
        {"delete unknown", [&] { d.cboEnvName.Type("Unknown"); }, &d.cmdDBDel, "frmDbOpEnv", "DELETE_SIM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.enter();
        const std::string simName = EnvName;
        const size_t shown = shownModal.size();
        ASSERT_TRUE(c.button->Press());
        ASSERT_EQ(shownModal.size(), shown + 1);
        EXPECT_EQ(shownModal.back(), c.dialog);
        EXPECT_EQ(DBMode, c.mode);
        EXPECT_EQ(DBKind, "Environment");
        // While a database dialog is up the title stays at 0x808080; the loop puts 0x404000 back
        // itself.
        EXPECT_EQ(d.Label1.BackColor(), 0x808080u);
        if (c.button == &d.cmdDBDel) EXPECT_EQ(EnvName, simName);  // Delete takes nothing in
        // Both dialogs are unloaded and DBMode cleared so that each case starts from the same
        // state.
        Unload<frmDBMess>();
        Unload<frmDbOpEnv>();
        d.Label1.SetBackColor(0x404000);
        DBMode = "";
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(EnvPropTest, HelpShowsTheEnvironmentDocumentWithTheTitleGreyed)
{
    frmEnvProp& d = Open();
    std::string title;
    OleColor whileUp = 0;
    WhenShownModal<frmHelp3>([&](frmHelp3& help) {
        title = help.Label1.Caption();
        whileUp = Form<frmEnvProp>().Label1.BackColor();
        help.cmdClose.Press();
    });
    d.cmdEP_Help.Press();
    EXPECT_EQ(title, "Help - Environment Properties");
    // The title shows 0x808080 only while help is up, and returns to 0x404000 after it closes.
    EXPECT_EQ(whileUp, 0x808080u);
    EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
    // Help leaves HelpTopic empty once it closes.
    EXPECT_EQ(HelpTopic, "");
    EXPECT_TRUE(d.Visible());
}

TEST_F(EnvPropTest, RandomEntriesAreAcceptedFiniteOrToldOnce)
{
    // Valid numbers mixed with edge cases: the float limit 3e38 against 3.1e38, double overflow,
    // values below the normal range, separators, unit suffixes, blanks, hex and D exponents.
    const char* texts[] = {"1",      "2.5",   "-3",    "0",    "0.5",   "1e14",  "1e-39", "-1e-39", "3e38",
                           "3.1e38", "1e400", "-1e309", "2e-45", "abc",  "1,000", "12kg",  "  ",     "",
                           " 5 ",    "&H10",  "1D3",   "-0",   "1e38",  ".5",    "5.",    "e5",     "--1"};
    const char* names[] = {"Default", "Arid inland region (10 000 km2)", "random place", ""};
    // A fixed seed makes the 1500 rounds the same on every run.
    std::mt19937 rng(20261215);
    auto any = [&] { return std::string(texts[rng() % std::size(texts)]); };
    const int rounds = 1500;
    int accepted = 0;
    frmEnvProp* d = &Open();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const std::string name = names[round % 4];
        // Default and the arid region are picked from the list; the unknown and the empty names
        // are typed.
        if (round % 4 < 2) {
            PickName(*d, name);
        } else {
            d->cboEnvName.Type(name);
        }
        for (TextBox* box : d->ValueBoxes())
            if (rng() % 8 == 0) box->Type(any());
        TestSeam::ClearMsgBoxes();
        const std::string before = d->cboEnvName.Text();
        // One answer: a rejection's notice, or the not-saved question answered OK.
        TestSeam::QueueMsgBoxAnswer(vbOK);
        d->cmdEP_OK.Press();
        // A dialog still visible means a rejection: exactly one style 48 notice, with ErrFound
        // set.
        if (IsLoaded<frmEnvProp>() && Form<frmEnvProp>().Visible()) {
            ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
            ASSERT_EQ(TestSeam::MsgBoxes()[0].style, 48);
            ASSERT_TRUE(ErrFound);
        } else {
            ++accepted;
            ASSERT_LE(TestSeam::MsgBoxes().size(), 1u);
            // An accepted OK keeps the name exactly as it stood in the box.
            ASSERT_EQ(EnvName, before);
            for (size_t i = 0; i < 16; ++i) {
                const float v = EnvSimulation::Variable(i);
                ASSERT_TRUE(std::isfinite(v) && v >= 0) << i;
                // Volumes and densities, below OCSoil, must be positive; the fractions and lipid
                // must be at most 1.
                ASSERT_TRUE(i < OCSoil ? v > 0 : v <= 1) << i;
            }
            FlushUnloaded();
            // Each accept closes the dialog, so a fresh one is opened for the next round.
            d = &Open();
        }
    }
    // Both outcomes must occur: more than 20 accepts, yet not every round accepted.
    EXPECT_GT(accepted, 20);
    EXPECT_LT(accepted, rounds);
}

}  // namespace

namespace {

using namespace ExpectedDistribution;

// A whole simulation through the real dialogs, for a stored chemical of each type on the stored
// "Default" environment: every per-compartment result must equal the independent computation
// fed with the stored rows' values, so the dialogs carry every value into the simulation as is.
class WholeSimulationTest : public WindowTest {
protected:
    // Parses stored text as a double and narrows it to float; text that strtod cannot parse gives
    // 0.
    static float F(const std::string& text) { return (float)std::strtod(text.c_str(), nullptr); }

    // Picks by exact list text; a missing name records a failure and picks nothing.
    static void Pick(ComboBox& box, const std::string& name)
    {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == name) return box.Pick(i);
        ADD_FAILURE() << "not in the list: " << name;
    }
};

TEST_F(WholeSimulationTest, EachChemicalTypeComputesAsTheStoredRowsSay)
{
    for (const std::string chemical : {std::string("Benzene"), std::string("Benzene (type 2)"),
                                       std::string("Naphthalene (type 3)")}) {
        SCOPED_TRACE(chemical);
        // The main window is reused across chemicals; StartProgram runs only for the first.
        frmMain& m = IsLoaded<frmMain>() ? Form<frmMain>() : StartProgram();
        // After a run, New Simulation is enabled and must be pressed, with its question answered,
        // before the next one.
        if (m.cmdNewSm.Enabled()) {
            TestSeam::QueueMsgBoxAnswer(vbOK);
            m.cmdNewSm.Press();
            TestSeam::ClearMsgBoxes();
        }

        ASSERT_TRUE(m.cmdUseID.Press());
        Form<frmUseID>().txtUseNm.Type("whole run");
        Form<frmUseID>().cmdUseOK.Press();

        ASSERT_TRUE(m.cmdChemP.Press());
        frmChemProp& chem = Form<frmChemProp>();
        Pick(chem.cbochemname, chemical);
        ASSERT_TRUE(chem.cmdCPOK.Press());
        ASSERT_TRUE(m.Image2.Visible());

        ASSERT_TRUE(m.cmdEnvP.Press());
        frmEnvProp& env = Form<frmEnvProp>();
        ASSERT_EQ(env.cboEnvName.Text(), "Default");
        EXPECT_EQ(env.lblDensity[0].Caption(), PlainNum(Den[Air]));
        ASSERT_TRUE(env.cmdEP_OK.Press());
        ASSERT_TRUE(m.Image3.Visible());

        ASSERT_TRUE(m.cmdEmis.Press());
        // The emission dialog's 100000, passed to Distribute below.
        ASSERT_EQ(Form<frmEmis>().txtEmission.Text(), "100000");
        ASSERT_TRUE(Form<frmEmis>().cmdEmOK.Press());

        ASSERT_TRUE(m.cmdRunSm.Press());
        EXPECT_TRUE(TestSeam::MsgBoxes().empty());
        ASSERT_EQ(CalcFailReason, "");
        EXPECT_TRUE(m.fmOutpt.Enabled());
        EXPECT_TRUE(m.cmdSimP.Enabled());
        EXPECT_TRUE(m.cmdSimP.HasFocus());

        // The stored rows, read afresh from the file, and nothing of the dialogs.
        DataControl dc;
        OpenTable(dc, ChemDB(), ChemTable::kTable);
        ASSERT_TRUE(WalkToExact(dc, chemical));
        ChemRecord c;
        ASSERT_TRUE(ChemTable::ReadRow(dc, c));
        DataControl de;
        OpenTable(de, EnvDB(), EnvTable::kTable);
        ASSERT_TRUE(WalkToExact(de, "Default"));
        EnvRecord e;
        ASSERT_TRUE(EnvTable::ReadRow(de, e));

        float vol[8] = {}, den[8] = {}, oc[8] = {};
        // The arrays count from 1: vol 1 to 7 take Values 0 to 6, den 3 to 7 take Values 7 to 11,
        // oc 3 to 5 take Values 12 to 14, and index 0 stays 0.
        for (int i = 1; i <= 7; ++i) vol[i] = F(e.Values[static_cast<size_t>(i - 1)]);
        for (int i = 3; i <= 7; ++i) den[i] = F(e.Values[static_cast<size_t>(i + 4)]);
        for (int i = 3; i <= 5; ++i) oc[i] = F(e.Values[static_cast<size_t>(i + 9)]);
        // Water density is not in the row; 1000 is fixed.
        den[2] = 1000;
        const float lipid = F(e.Values[15]);
        const float mw = F(c.MW), temp = F(c.PropertyTemp);
        const float tk = (float)((double)temp + 273.15);
        // Air density from the property temperature: at 25 degrees tk is 298.15, and 2938.425 /
        // 8.314 / 298.15 gives about 1.185413, the value the dialog shows.
        den[1] = (float)(2938.425 / 8.314 / (double)tk);

        float z[8] = {};
        if (c.Type == "1") {
            const Type1 t = Type1Z(mw, temp, F(c.Type1[0]), F(c.Type1[1]), F(c.Type1[2]), F(c.Type1[3]), den, oc, lipid);
            std::copy_n(t.z, 8, z);
        } else if (c.Type == "2") {
            const Type2Z t(F(c.Type2[0]), F(c.Type2[1]), F(c.Type2[2]), F(c.Type2[3]), F(c.Type2[4]), F(c.Type2[5]), den);
            std::copy_n(t.z, 8, z);
        } else {
            // Type 3 takes k[0] = 0, k[1] = 1 and the six stored values for compartments 2 to 7.
            const float k[8] = {0, 1, F(c.Type3[0]), F(c.Type3[1]), F(c.Type3[2]), F(c.Type3[3]), F(c.Type3[4]),
                                F(c.Type3[5])};
            const Type3Z t(tk, k);
            std::copy_n(t.z, 8, z);
        }
        // The simulation's air density must match this computation bit for bit.
        ExpectSameBits(Den[Air], den[1], "Den", 1);
        ExpectResultsAre(Distribute(z, mw, 100000.0f, vol, den));
        // The per-compartment percentages must sum to 100 within 1e-3.
        EXPECT_NEAR(AmtPctTot, 100.0f, 1e-3);
    }
}

}  // namespace
