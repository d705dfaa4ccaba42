// The three help viewers driven through the forms layer: every help key opens its viewer with its
// title and document and gives exactly its caller's title strip back on Close.
#include "core/frmTestFixture.h"

#include "core/DialogLook.h"
#include "core/HelpViewer.h"
#include "core/frmHelp1.h"
#include "core/frmHelp2.h"
#include "core/frmEmis.h"
#include "core/frmHelp3.h"
#include "core/frmUseID.h"
#include "platform/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <map>

#include <sys/stat.h>

namespace {

// Stands in for a window that greys its title strip for help but is not part of this test.
template <size_t N>
struct FixedName {
    char text[N];
    // Copies the literal into a structural type so that it can be a template argument; N counts
    // the terminating null, which is copied too.
    constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// Each pair of names gives a distinct type, so Form of each one has its own instance; the
// constructor registers the strip under its window and strip names, the way the real callers
// register theirs.
template <FixedName FormName, FixedName StripName>
class FakeCaller : public FormBase {
public:
    // Strip is built before the constructor body runs, so it can be registered there.
    FakeCaller() : FormBase(FormName.text, 3000, 1500) { RegisterTitleStrip(*this, StripName.text, Strip); }
    Label Strip{*this, 0, 0, 3000, 255};
};

using ChemPropCaller = FakeCaller<"frmChemProp", "Label1">;

// Every caller of the table by "form.label": loads it (when not loaded) and gives its strip. The
// windows that exist are the real ones.
const std::map<std::string, std::function<Label&()>>& Callers()
{
    // Built once; each entry calls Form, which loads the window when it is not loaded, so calling
    // one after an unload brings up a new instance.
    static const std::map<std::string, std::function<Label&()>> callers{
        {"frmChemProp.Label1", []() -> Label& { return Form<ChemPropCaller>().Strip; }},
        {"frmEnvProp.Label1", []() -> Label& { return Form<FakeCaller<"frmEnvProp", "Label1">>().Strip; }},
        {"frmChemParam.Label1", []() -> Label& { return Form<FakeCaller<"frmChemParam", "Label1">>().Strip; }},
        {"frmChemParam2.Label1", []() -> Label& { return Form<FakeCaller<"frmChemParam2", "Label1">>().Strip; }},
        {"frmResults.Label1", []() -> Label& { return Form<FakeCaller<"frmResults", "Label1">>().Strip; }},
        {"frmPrint.Label1(0)", []() -> Label& { return Form<FakeCaller<"frmPrint", "Label1(0)">>().Strip; }},
        {"frmUseID.lblUseID", []() -> Label& { return Form<frmUseID>().lblUseID; }},
        {"frmEmis.Label1", []() -> Label& { return Form<frmEmis>().Label1; }},
        {"frmEnvParam.Label1", []() -> Label& { return Form<FakeCaller<"frmEnvParam", "Label1">>().Strip; }},
        {"frmCharts.lblTitle", []() -> Label& { return Form<FakeCaller<"frmCharts", "lblTitle">>().Strip; }},
        {"frmDbOpChem.Label3", []() -> Label& { return Form<FakeCaller<"frmDbOpChem", "Label3">>().Strip; }},
        {"frmDbOpEnv.Label23", []() -> Label& { return Form<FakeCaller<"frmDbOpEnv", "Label23">>().Strip; }},
        {"frmEnvDbMess.Label1", []() -> Label& { return Form<FakeCaller<"frmEnvDbMess", "Label1">>().Strip; }},
    };
    return callers;
}

// The parts of whichever viewer a key opens.
struct Viewer {
    // These point into windows loaded by Form and stay valid only until the viewer is unloaded.
    FormBase* form;
    Label* title;
    RichTextBox* box;
    CommandButton* close;
};

Viewer ShowViewer(HelpViewer which)
{
    // The three viewers share Label1 and RichTextBox1 but name their close button differently, so
    // the button is passed in.
    auto parts = [](auto& f, CommandButton& close) { return Viewer{&f, &f.Label1, &f.RichTextBox1.Get(), &close}; };
    Viewer v{};
    switch (which) {
    case HelpViewer::Help1: v = parts(Form<frmHelp1>(), Form<frmHelp1>().Command1); break;
    case HelpViewer::Help2: v = parts(Form<frmHelp2>(), Form<frmHelp2>().Command1); break;
    case HelpViewer::Help3: v = parts(Form<frmHelp3>(), Form<frmHelp3>().cmdClose); break;
    }
    v.form->Show(ShowStyle::Modal);  // on the test seam it stays up and returns at once
    return v;
}

bool AnyViewerLoaded() { return IsLoaded<frmHelp1>() || IsLoaded<frmHelp2>() || IsLoaded<frmHelp3>(); }

// The relative paths begin with a slash, so they are joined to the folder as they stand.
std::string ProgramFile(const std::string& relative) { return DeclCalcs::ProgramFolder + relative; }

struct Row {
    const char* key;
    HelpViewer viewer;
    const char* file;    // under the program folder
    const char* title;   // what the title strip shows
    const char* caller;  // the strip set back on Close, "" for none
};

// One row for each help key; CHEMPARAM and CHEMPARAM2 share a document but give back different
// strips, the two database-message keys give back the same strip, and MAIN, NEWFEATS and DIAG give
// back none.
const Row kRows[] = {
    {"MAIN", HelpViewer::Help3, "/HelpFile/General.rtf", "", ""},
    {"NEWFEATS", HelpViewer::Help3, "/HelpFile/NewFeats.rtf", "New Features", ""},
    {"CHEMPROP", HelpViewer::Help3, "/HelpFile/ChProp.rtf", "Help  -  Chemical Properties", "frmChemProp.Label1"},
    {"ENVPROP", HelpViewer::Help3, "/HelpFile/EnvProp.rtf", "Help - Environment Properties", "frmEnvProp.Label1"},
    {"CHEMPARAM", HelpViewer::Help3, "/HelpFile/ChemParam.rtf", "Help  -  Chemical Parameters",
     "frmChemParam.Label1"},
    {"CHEMPARAM2", HelpViewer::Help3, "/HelpFile/ChemParam.rtf", "Help  -  Chemical Parameters",
     "frmChemParam2.Label1"},
    {"Results", HelpViewer::Help3, "/HelpFile/results.rtf", "Help  -  Results", "frmResults.Label1"},
    {"PRINT", HelpViewer::Help3, "/HelpFile/Print.rtf", "Help  -  Print Simulation", "frmPrint.Label1(0)"},
    {"USERID", HelpViewer::Help2, "/HelpFile/SimID.rtf", "Help  -  Simulation ID", "frmUseID.lblUseID"},
    {"EMISSIONS", HelpViewer::Help2, "/HelpFile/Emis.rtf", "Help  -  Emissions", "frmEmis.Label1"},
    {"ENVPARAM", HelpViewer::Help2, "/HelpFile/envparam.rtf", "Help  -  Environmental Parameters",
     "frmEnvParam.Label1"},
    {"DIAG", HelpViewer::Help2, "/HelpFile/Diag.rtf", "Help  -  Diagram", ""},
    {"CHARTS", HelpViewer::Help2, "/HelpFile/Charts.rtf", "Help  -  Charts", "frmCharts.lblTitle"},
    {"DB_OP", HelpViewer::Help1, "/HelpFile/DBOps.rtf", "Help  -  Database Addition/Change/Deletion",
     "frmDbOpChem.Label3"},
    {"ENVDB_OP", HelpViewer::Help1, "/HelpFile/ENVDB_OP.rtf", "Help  -  Database Addition/Change/Deletion",
     "frmDbOpEnv.Label23"},
    {"ENVDBMessS", HelpViewer::Help1, "/HelpFile/ENVDBMessS.rtf", "Help  -  Database Message (Save)",
     "frmEnvDbMess.Label1"},
    {"ENVDBMessD", HelpViewer::Help1, "/HelpFile/ENVDBMessD.rtf", "Help  -  Database Message (Delete)",
     "frmEnvDbMess.Label1"},
};

class HelpViewerTest : public WindowTest {
protected:
    // Every caller loaded with its strip greyed, as its Help button leaves it.
    static void GreyEveryCaller()
    {
        // Calling each entry loads any caller that is not loaded, so every strip starts grey
        // before a viewer opens.
        for (const auto& [name, strip] : Callers()) strip().SetBackColor(kTitleGreyColour);
    }
    // Since every strip starts grey, this lists only the strips the viewer has turned back to the
    // title colour.
    static std::vector<std::string> CallersInTitleColour()
    {
        std::vector<std::string> names;
        for (const auto& [name, strip] : Callers())
            if (strip().BackColor() == kTitleColour) names.push_back(name);
        return names;
    }
};

TEST_F(HelpViewerTest, EveryKeyOpensItsViewerWithTitleAndDocumentAndClosingRestoresOnlyItsCaller)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.key);
        GreyEveryCaller();
        // The key is set before the viewer is shown, because a viewer goes by the key it finds
        // when it is loaded.
        DeclCalcs::HelpTopic = row.key;
        const Viewer v = ShowViewer(row.viewer);

        EXPECT_EQ(v.title->Caption(), row.title);
        EXPECT_EQ(v.title->BackColor(), kTitleColour);
        EXPECT_EQ(ToStdString(v.box->FileName()), ProgramFile(row.file));
        const QString text = v.box->toPlainText();
        // Requires more than 100 characters, so a nearly empty document does not pass as shown.
        EXPECT_GT(text.size(), 100) << "no help text shown";
        EXPECT_FALSE(text.contains("is missing or cannot be read"));
        EXPECT_TRUE(v.close->HasFocus());
        // While the viewer is up, no caller's strip may have turned back yet.
        EXPECT_TRUE(CallersInTitleColour().empty()) << "a caller's strip turned back while the viewer is up";

        v.close->Press();
        EXPECT_EQ(DeclCalcs::HelpTopic, "");
        EXPECT_FALSE(AnyViewerLoaded());
        const std::vector<std::string> restored = CallersInTitleColour();
        // An empty caller field means the row gives back no strip.
        if (*row.caller)
            EXPECT_EQ(restored, std::vector<std::string>{row.caller});
        else
            EXPECT_TRUE(restored.empty());
        // Unloaded viewers are discarded, so the next row loads each viewer afresh and it reads
        // the new key.
        FlushUnloaded();
    }
}

TEST_F(HelpViewerTest, KeysWithoutARowInTheViewerShowNothingAndRestoreNothing)
{
    struct Case {
        const char* key;
        HelpViewer viewer;
    };
    // Case counts; another viewer's key is no key of this one.
    const Case cases[] = {{"results", HelpViewer::Help3},  {"main", HelpViewer::Help3},
                          {"NOSUCH", HelpViewer::Help2},   {"", HelpViewer::Help1},
                          {"CHEMPROP", HelpViewer::Help2}, {"USERID", HelpViewer::Help3},
                          {"DB_OP", HelpViewer::Help3},    {"EMISSIONS", HelpViewer::Help1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GreyEveryCaller();
        DeclCalcs::HelpTopic = c.key;
        const Viewer v = ShowViewer(c.viewer);
        EXPECT_EQ(v.title->Caption(), "");
        EXPECT_TRUE(v.box->toPlainText().isEmpty());

        v.close->Press();
        EXPECT_EQ(DeclCalcs::HelpTopic, "");
        EXPECT_FALSE(AnyViewerLoaded());
        // An unmatched key gives back no caller's strip either.
        EXPECT_TRUE(CallersInTitleColour().empty());
        FlushUnloaded();
    }
}

TEST_F(HelpViewerTest, EscapeAndTheCloseBoxLeaveTheViewerUpSoOnlyCloseEndsIt)
{
    Label& strip = Callers().at("frmChemProp.Label1")();
    strip.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "CHEMPROP";
    const Viewer v = ShowViewer(HelpViewer::Help3);

    // Neither Escape nor the close box ends the viewer: it stays loaded, the strip stays grey and
    // the key stays set.
    v.form->SendKey(Qt::Key_Escape);
    v.form->PressCloseBox();
    EXPECT_TRUE(IsLoaded<frmHelp3>());
    EXPECT_EQ(strip.BackColor(), kTitleGreyColour);
    EXPECT_EQ(DeclCalcs::HelpTopic, "CHEMPROP");

    v.form->SendKey(Qt::Key_Return);  // the close button is the default
    EXPECT_FALSE(IsLoaded<frmHelp3>());
    // Only Close turns the strip back and clears the key.
    EXPECT_EQ(strip.BackColor(), kTitleColour);
    EXPECT_EQ(DeclCalcs::HelpTopic, "");
}

TEST_F(HelpViewerTest, CloseNeverLoadsACallerThatIsNotLoaded)
{
    // Registered once, then unloaded and discarded: the stale entry must not reach the old object.
    Callers().at("frmChemProp.Label1")().SetBackColor(kTitleGreyColour);
    Unload<ChemPropCaller>();
    FlushUnloaded();

    DeclCalcs::HelpTopic = "CHEMPROP";
    ShowViewer(HelpViewer::Help3).close->Press();
    // Close must not bring the unloaded caller back to turn its strip, and the key is still
    // cleared.
    EXPECT_FALSE(IsLoaded<ChemPropCaller>());
    EXPECT_EQ(DeclCalcs::HelpTopic, "");
}

TEST_F(HelpViewerTest, AMissingOrUnreadableDocumentShowsANoticeNamingItAndCloseStillRestores)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The document's name taken by a folder cannot be read as a file; a pipe or a device is never
    // read, as reading it may never end.
    ASSERT_TRUE(QDir(folder.path()).mkpath("HelpFile/Emis.rtf"));
    ASSERT_EQ(::mkfifo((folder.path() + "/HelpFile/EnvProp.rtf").toLocal8Bit().constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.path() + "/HelpFile/SimID.rtf"));
    // A document too large to lay out in about a second (empty table rows, the costliest kind).
    {
        QFile big(folder.path() + "/HelpFile/ENVDB_OP.rtf");
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        QByteArray rtf = "{\\rtf1\\ansi ";
        while (rtf.size() <= RichTextBox::kMaxFileBytes) rtf += "\\trowd\\cellx1000\\intbl\\cell\\row";
        big.write(rtf + "}");
    }
    // Every document is now looked up under the temporary folder, where ChProp.rtf and DBOps.rtf
    // were never made, so those two report missing.
    DeclCalcs::ProgramFolder = ToStdString(folder.path());

    const char* const missing = " is missing or cannot be read.";
    const char* const notAFile = " is not a file that can be shown.";
    const struct {
        const char* key;
        HelpViewer viewer;
        const char* file;
        const char* caller;
        const char* notice;
    } cases[] = {{"CHEMPROP", HelpViewer::Help3, "/HelpFile/ChProp.rtf", "frmChemProp.Label1", missing},
                 {"EMISSIONS", HelpViewer::Help2, "/HelpFile/Emis.rtf", "frmEmis.Label1", notAFile},
                 {"ENVPROP", HelpViewer::Help3, "/HelpFile/EnvProp.rtf", "frmEnvProp.Label1", notAFile},
                 {"USERID", HelpViewer::Help2, "/HelpFile/SimID.rtf", "frmUseID.lblUseID", notAFile},
                 {"DB_OP", HelpViewer::Help1, "/HelpFile/DBOps.rtf", "frmDbOpChem.Label3", missing},
                 {"ENVDB_OP", HelpViewer::Help1, "/HelpFile/ENVDB_OP.rtf", "frmDbOpEnv.Label23",
                  " is too large to show."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Label& strip = Callers().at(c.caller)();
        strip.SetBackColor(kTitleGreyColour);
        DeclCalcs::HelpTopic = c.key;
        const Viewer v = ShowViewer(c.viewer);

        EXPECT_FALSE(v.title->Caption().empty());
        const QString text = v.box->toPlainText();
        // The notice is the full path of the document followed by the reason for the case.
        EXPECT_EQ(text, "The document " + folder.path() + c.file + c.notice);
        // Wrapped at the width of the box, not word by word.
        (void)v.box->document()->size();
        EXPECT_LE(v.box->document()->firstBlock().layout()->lineCount(), 2);

        v.close->Press();
        EXPECT_EQ(strip.BackColor(), kTitleColour);
        EXPECT_EQ(DeclCalcs::HelpTopic, "");
        FlushUnloaded();
    }
}

TEST_F(HelpViewerTest, AViewerShowsAnyDocumentUnderAnyTitleOutsideTheKeyTable)
{
    // The record-differs dialog's documents, while another window's key and grey strip stand.
    Label& strip = Callers().at("frmChemProp.Label1")();
    // A key and a grey strip are left standing so the test can show that showing a document by
    // name changes neither.
    strip.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "CHEMPROP";
    const struct {
        const char* file;
        const char* title;
        bool shipped;
    } cases[] = {{"/HelpFiles/DBMessChemS.rtf", "Help - Chemical Database Message", true},
                 {"/HelpFiles/DBMessEnvS.rtf", "Help - Environmental Database Message", true},
                 {"/HelpFiles/NoSuch.rtf", "Help - Nothing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        frmHelp1& help = Form<frmHelp1>();
        // The document and title are given before the modal Show and take the place of whatever
        // the key would pick.
        help.ShowDocument(c.file, c.title);
        help.Show(ShowStyle::Modal);
        EXPECT_EQ(help.Label1.Caption(), c.title);
        if (c.shipped) {
            EXPECT_EQ(ToStdString(help.RichTextBox1->FileName()), ProgramFile(c.file));
            EXPECT_FALSE(help.RichTextBox1->toPlainText().isEmpty());
        } else {
            EXPECT_EQ(ToStdString(help.RichTextBox1->toPlainText()),
                      "The document " + ProgramFile(c.file) + " is missing or cannot be read.");
        }
        EXPECT_TRUE(help.Command1.HasFocus());
        help.Command1.Press();
        EXPECT_FALSE(IsLoaded<frmHelp1>());
        // Closing a viewer that was given its document by name leaves the strip grey and the key
        // set.
        EXPECT_EQ(strip.BackColor(), kTitleGreyColour);
        EXPECT_EQ(DeclCalcs::HelpTopic, "CHEMPROP");
        FlushUnloaded();
    }
    // Loaded afresh, the viewer goes by the key again.
    DeclCalcs::HelpTopic = "DB_OP";
    // The earlier instance was discarded by the flush, so this loads a new viewer, which goes by
    // the DB_OP key.
    frmHelp1& keyed = Form<frmHelp1>();
    EXPECT_EQ(keyed.Label1.Caption(), "Help  -  Database Addition/Change/Deletion");
}

TEST_F(HelpViewerTest, HelpButtonsOpenTheirViewerOverTheCallerWhoseStripIsGreyExactlyMeanwhile)
{
    frmMain& main = StartProgram();
    // Handlers are nested so that each viewer is checked while the dialog that opened it is still
    // up; each closes its window so the press that opened it can return.
    WhenShownModal<frmUseID>([](frmUseID& f) {
        WhenShownModal<frmHelp2>([&f](frmHelp2& help) {
            EXPECT_EQ(f.lblUseID.BackColor(), kTitleGreyColour);
            EXPECT_EQ(DeclCalcs::HelpTopic, "USERID");
            EXPECT_EQ(help.Label1.Caption(), "Help  -  Simulation ID");
            help.Command1.Press();
        });
        f.cmdHelp.Press();
        // After the viewer closes, the identifier dialog's strip is back in the title colour and
        // the key is cleared.
        EXPECT_EQ(f.lblUseID.BackColor(), kTitleColour);
        EXPECT_EQ(DeclCalcs::HelpTopic, "");
        f.cmdUseOK.Press();
    });
    main.cmdUseID.Press();

    WhenShownModal<frmEmis>([](frmEmis& f) {
        WhenShownModal<frmHelp2>([&f](frmHelp2& help) {
            EXPECT_EQ(f.Label1.BackColor(), kTitleGreyColour);
            EXPECT_EQ(help.Label1.Caption(), "Help  -  Emissions");
            help.Command1.Press();
        });
        f.cmdHelp.Press();
        EXPECT_EQ(f.Label1.BackColor(), kTitleColour);
        f.cmdCanc.Press();
    });
    main.cmdEmis.SetEnabled(true);  // as the chemical and environment steps would leave it
    main.cmdEmis.Press();

    WhenShownModal<frmHelp3>([](frmHelp3& help) {
        EXPECT_EQ(DeclCalcs::HelpTopic, "MAIN");
        // The MAIN row has an empty title, so the viewer opened by the main window's Help shows
        // none.
        EXPECT_EQ(help.Label1.Caption(), "");
        EXPECT_EQ(ToStdString(help.RichTextBox1->FileName()), DeclCalcs::ProgramFolder + "/HelpFile/General.rtf");
        help.cmdClose.Press();
    });
    main.cmdHelp.Press();
    EXPECT_EQ(DeclCalcs::HelpTopic, "");
    EXPECT_FALSE(Screen::IsHourglass());

    // Each modal window was shown once, in the order of the presses above.
    EXPECT_EQ(TestSeam::ModalShown(),
              (std::vector<std::string>{"frmUseID", "frmHelp2", "frmEmis", "frmHelp2", "frmHelp3"}));
    EXPECT_FALSE(AnyViewerLoaded());
}

}  // namespace
