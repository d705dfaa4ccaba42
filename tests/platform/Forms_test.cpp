// The forms layer: lifetime, events raised by code, keys, message boxes, the pointer, the
// screen and the test seam, on small forms of the test's own.
#include "core/RecordSet.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/QtText.h"
#include "platform/Screen.h"
#include "platform/TestSeam.h"
#include "support/Keyboard.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Shared by every form's handlers, which are wired in constructors and cannot reach a test's
// locals; SetUp clears it before each test.
std::vector<std::string> journal;  // what the handlers did, in order
// Counts Form_Load runs of frmProbe, so a test can tell a fresh load from a form that was kept.
int probeLoads = 0;

class frmProbe : public FormBase {
public:
    // 6000 by 4500 is the form's size in twips, the same unit the controls' positions use.
    frmProbe() : FormBase("frmProbe", 6000, 4500)
    {
        // Every handler writes one tagged entry, so a test can compare the whole sequence of
        // events in order.
        txtName.OnChange([this] { journal.push_back("change:" + txtName.Text()); });
        txtName.OnLostFocus([] { journal.push_back("lost:txtName"); });
        txtOther.OnGotFocus([] { journal.push_back("got:txtOther"); });
        cboName.OnChange([this] { journal.push_back("cbo-change:" + cboName.Text()); });
        cboName.OnClick([this] { journal.push_back("cbo-click:" + cboName.Text()); });
        chkMark.OnClick([this] { journal.push_back("chk:" + std::to_string(chkMark.Value())); });
        cmdInFrame.OnClick([] { journal.push_back("inframe"); });
        cmdOK.OnClick([] { journal.push_back("ok"); });
        cmdCancel.OnClick([this] {
            journal.push_back("cancel");
            Hide();
        });
        cmdClose.OnClick([this] {
            journal.push_back("close");
            // The form is only marked discarded here; its object lives on until FlushUnloaded,
            // which keeps the journal write below valid.
            Unload(*this);
            // The handler goes on after the unload without touching the form.
            journal.push_back("after unload");
        });
        tmrTick.OnTimer([] { journal.push_back("tick"); });
        // Return goes to OK and Escape to Cancel, as the key tests below check.
        cmdOK.SetDefault(true);
        cmdCancel.SetCancel(true);
        // Three options inside the frame, 300 twips apart (tops 240, 540 and 840), captioned "1"
        // to "3" and indexed 0 to 2, since Add fills from 0.
        for (int i = 0; i < 3; ++i) optType.Add(fraType, 120, 240 + 300 * i, 1200, 255, std::to_string(i + 1));
        // The array's single handler receives the index of the option that was clicked.
        optType.OnClick([](int i) { journal.push_back("opt:" + std::to_string(i)); });
    }

    TextBox txtName{*this, 120, 120, 1500, 285};
    TextBox txtOther{*this, 1800, 120, 1500, 285};
    // The final argument makes the list sorted, which the list-order checks below depend on; the
    // ListOnly box later keeps the order it is given.
    ComboBox cboName{*this, 120, 600, 2000, 315, ComboBox::Editable, true};
    Frame fraType{*this, 120, 1100, 2500, 1500, "Type"};
    ControlArray<OptionButton> optType;
    // Placed inside fraType, so its usability follows the frame's enabled and visible state.
    CommandButton cmdInFrame{fraType, 1500, 240, 900, 375, "In"};
    CheckBox chkMark{*this, 3000, 600, 1500, 255, "Mark"};
    Label lblNote{*this, 3000, 1100, 2500, 600};
    Image imgIcon{*this, 3000, 1800, 480, 480};
    // Interval of 1000 milliseconds; the timer test below changes it.
    Timer tmrTick{*this, 1000};
    // The character after & is the access key and is drawn underlined.
    CommandButton cmdOK{*this, 1200, 3600, 975, 375, "O&K"};
    CommandButton cmdCancel{*this, 2400, 3600, 975, 375, "&Cancel"};
    CommandButton cmdClose{*this, 3600, 3600, 975, 375, "C&lose"};

    int activations = 0;

protected:
    void Form_Load() override
    {
        ++probeLoads;
        // Setting the text here runs Change, so the first touch of the form already journals
        // "change:loaded".
        txtName.SetText("loaded");
    }
    // Counted so a test can see the form activated again after a modal dialog closes.
    void Form_Activate() override { ++activations; }
};

// A dialog without a cancel button, like the identifier dialog.
class frmNoCancel : public FormBase {
public:
    // OK unloads the dialog; with no cancel button, Escape and the close box have nowhere to go.
    frmNoCancel() : FormBase("frmNoCancel", 3000, 2000) { cmdOK.OnClick([this] { Unload(*this); }); }
    CommandButton cmdOK{*this, 120, 120, 975, 375, "O&K"};
};

// Arrays indexed as the results windows index theirs: options 1 to 3 declared 3 first, and a
// page that holds element 3 of its array only.
class frmArrays : public FormBase {
public:
    frmArrays() : FormBase("frmArrays", 4000, 3000)
    {
        // Indexes 3, 1 and 2 are added out of order; the array still lists them as 1, 2, 3.
        OptResult.AddAt(3, Frame1, 360, 480, 1335, 195, "Percent");
        OptResult.AddAt(1, Frame1, 360, 840, 1335, 195, "Concentration");
        OptResult.AddAt(2, Frame1, 360, 1200, 1335, 195, "Amount");
        OptResult.OnClick([](int i) { journal.push_back("result:" + std::to_string(i)); });
        // The only element is index 3, so indexes 0 to 2 do not exist in this array.
        lblPv.AddAt(3, *this, 2000, 120, 1000, 255, "three");
        // Added with Add, so they take indexes 0, 1 and 2 with captions to match.
        for (int i = 0; i < 3; ++i) Label1.Add(*this, 2000, 600 + 300 * i, 1000, 255, std::to_string(i));
    }
    Frame Frame1{*this, 120, 120, 1800, 1600};
    // The argument sets the lower bound; without one, as for Label1, it is 0.
    ControlArray<OptionButton> OptResult{1};
    ControlArray<Label> lblPv{3};
    ControlArray<Label> Label1;
};

// A page over a background picture: labels in declaration order, the later one on top.
class frmBackdrop : public FormBase {
public:
    frmBackdrop() : FormBase("frmBackdrop", 3000, 3000)
    {
        // Lets the form's background picture show through this label.
        lblClear.SetTransparent(true);
        // Colours are written blue-green-red, so 0x00FF00 is green and 0x0000FF is red.
        lblUnder.SetBackColor(0x00FF00);
        lblOver.SetBackColor(0x0000FF);
        Picture2.Move(1500, 0, 1500, 1500);
    }
    Label lblClear{*this, 0, 0, 600, 600};
    Label lblUnder{*this, 750, 0, 600, 600};
    // Overlaps lblUnder from 1050 to 1350 twips; declared later, it is drawn on top there.
    Label lblOver{*this, 1050, 0, 600, 600};
    PictureBox Picture2{*this, 1500, 0, 1500, 1500};
    // Child of the picture box, so its coordinates count from the box's corner.
    Label lblInBox{Picture2, 0, 0, 300, 300};
    Image imgDrawing{*this, 0, 1500, 480, 480};
};

// Access keys on every kind of caption.
class frmKeys : public FormBase {
public:
    frmKeys() : FormBase("frmKeys", 6000, 3000)
    {
        // Bold fonts on two buttons check that an access key works whatever the caption's font.
        cmdBold.SetFont(BoldFont(8.25));
        cmdWrapped.SetFont(BoldFont(8.25));
        // Disabled, so its access key must do nothing.
        cmdDisabled.SetEnabled(false);
        for (CommandButton* b : {&cmdPlain, &cmdBold, &cmdWrapped, &cmdDisabled, &cmdSame1, &cmdSame2})
            b->OnClick([b] { journal.push_back("click:" + b->Caption()); });
        optPick.OnClick([] { journal.push_back("option"); });
        chkTick.OnClick([this] { journal.push_back("check:" + std::to_string(chkTick.Value())); });
    }
    TextBox txtName{*this, 120, 120, 3000, 285};
    CommandButton cmdPlain{*this, 120, 600, 975, 375, "O&K"};
    CommandButton cmdBold{*this, 1200, 600, 1935, 495, "Simulation &ID"};
    CommandButton cmdWrapped{*this, 3240, 600, 1000, 495, "Che&mical Properties"};
    CommandButton cmdDisabled{*this, 4320, 600, 975, 375, "&Delete"};
    Frame fraInFrame{*this, 120, 1200, 3000, 1200, "Frame"};
    OptionButton optPick{fraInFrame, 120, 240, 1500, 255, "&Option"};
    CheckBox chkTick{fraInFrame, 120, 600, 1500, 255, "&Tick"};
    // Save and Sort share the access letter S, which moves the focus between them instead of
    // pressing either.
    CommandButton cmdSame1{*this, 3240, 1320, 975, 375, "&Save"};
    CommandButton cmdSame2{*this, 4320, 1320, 975, 375, "&Sort"};
};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seam answers message boxes and modal shows from queues; Reset empties the queues and
        // the records of earlier tests.
        TestSeam::Activate();
        TestSeam::Reset();
        journal.clear();
        probeLoads = 0;
    }
    void TearDown() override
    {
        // Unloads every form and destroys the discarded objects, then restores the pointer and the
        // real screen size, so no test sees another's forms or settings.
        UnloadAll();
        FlushUnloaded();
        Screen::DefaultPointer();
        Screen::SetPixelSizeForTests(0, 0);
    }
};

TEST_F(FormsTest, FirstTouchLoadsHideKeepsUnloadDiscardsAndTheNextTouchLoadsAfresh)
{
    EXPECT_FALSE(IsLoaded<frmProbe>());
    // Load runs inside the statement that touches a control, before the value is read.
    EXPECT_EQ(Form<frmProbe>().txtName.Text(), "loaded");
    EXPECT_EQ(probeLoads, 1);
    // Only the Change from Form_Load ran; loading raises no other event.
    EXPECT_EQ(journal, std::vector<std::string>{"change:loaded"});

    Form<frmProbe>().txtName.SetText("typed");
    // Show then Hide keeps the form loaded with its typed text and does not run Form_Load again.
    Form<frmProbe>().Show();
    Form<frmProbe>().Hide();
    EXPECT_TRUE(IsLoaded<frmProbe>());
    EXPECT_FALSE(Form<frmProbe>().Visible());
    EXPECT_EQ(Form<frmProbe>().txtName.Text(), "typed");
    EXPECT_EQ(probeLoads, 1);

    Unload<frmProbe>();
    EXPECT_FALSE(IsLoaded<frmProbe>());
    Unload<frmProbe>();  // unloading an unloaded form does nothing, and loads nothing
    EXPECT_EQ(probeLoads, 1);
    // The next touch loads a new form whose text comes from Form_Load again, so "typed" is gone.
    EXPECT_EQ(Form<frmProbe>().txtName.Text(), "loaded");
    EXPECT_EQ(probeLoads, 2);
}

TEST_F(FormsTest, AFormCanUnloadItselfInsideItsOwnHandler)
{
    frmProbe& first = Form<frmProbe>();
    first.Show();
    // Press returns true when the button could be used and its Click ran.
    ASSERT_TRUE(first.cmdClose.Press());
    EXPECT_EQ(journal.back(), "after unload");
    EXPECT_FALSE(IsLoaded<frmProbe>());
    EXPECT_TRUE(first.IsUnloaded());
    EXPECT_FALSE(first.Visible());

    // The discarded form raises nothing any more, and a new one is a different object.
    journal.clear();
    // Events on the discarded object reach no handler, so nothing is journaled.
    first.tmrTick.Fire();
    first.txtName.SetText("ghost");
    EXPECT_TRUE(journal.empty());
    frmProbe& second = Form<frmProbe>();
    EXPECT_NE(&second, &first);
    // From here on, first refers to a destroyed object and must not be touched; its checks have
    // already run.
    FlushUnloaded();
    EXPECT_EQ(second.txtName.Text(), "loaded");
}

TEST_F(FormsTest, SettingATextRunsChangeEveryTimeAndTypingRunsItPerKey)
{
    frmProbe& f = Form<frmProbe>();
    journal.clear();
    f.txtName.SetText("Benzene");
    // Change follows every assignment, not only one that changes the text.
    f.txtName.SetText("Benzene");  // the same text again still runs Change
    f.txtName.SetText("");
    EXPECT_EQ(journal, (std::vector<std::string>{"change:Benzene", "change:Benzene", "change:"}));

    journal.clear();
    // Type raises Change once per character, e.g. "ab" gives "a" and then "ab".
    f.txtName.Type("ab");
    EXPECT_EQ(journal, (std::vector<std::string>{"change:a", "change:ab"}));
    journal.clear();
    // Type first empties the box, raising Change with "", then adds each character.
    f.txtName.Type("c");
    EXPECT_EQ(journal, (std::vector<std::string>{"change:", "change:c"}));
}

TEST_F(FormsTest, ComboListPickRunsClickOnceAndNoChange)
{
    frmProbe& f = Form<frmProbe>();
    // Four names into the sorted box end up as anthracene, Benzene, toluene, Zinc.
    for (const char* name : {"toluene", "Benzene", "anthracene", "Zinc"}) f.cboName.AddItem(name);
    ASSERT_EQ(f.cboName.ListCount(), 4);
    // A sorted list ignores case.
    EXPECT_EQ(f.cboName.List(0), "anthracene");
    EXPECT_EQ(f.cboName.List(1), "Benzene");
    EXPECT_EQ(f.cboName.List(3), "Zinc");
    EXPECT_EQ(f.cboName.Text(), "");  // adding to the list shows nothing yet

    journal.clear();
    // Pick selects entry 1 as a user would: Click runs with the picked text, and Change does not.
    f.cboName.Pick(1);
    EXPECT_EQ(journal, std::vector<std::string>{"cbo-click:Benzene"});
    EXPECT_EQ(f.cboName.ListIndex(), 1);

    journal.clear();
    f.cboName.SetText("toluene");
    // "x" matches no entry, so the list index drops to -1.
    f.cboName.Type("x");
    EXPECT_EQ(journal, (std::vector<std::string>{"cbo-change:toluene", "cbo-change:", "cbo-change:x"}));
    EXPECT_EQ(f.cboName.ListIndex(), -1);

    // Clearing the list keeps the edit text and raises nothing.
    journal.clear();
    f.cboName.Clear();
    EXPECT_EQ(f.cboName.ListCount(), 0);
    EXPECT_EQ(f.cboName.Text(), "x");
    EXPECT_TRUE(journal.empty());
}

TEST_F(FormsTest, ComboClickComesOnlyFromAPickInTheOpenList)
{
    // Qt also activates an entry when editing ends on its text or the closed box is stepped;
    // none of that is a pick, so none of it may run Click.
    struct Case {
        const char* what;
        void (*act)(frmProbe&);
        std::vector<std::string> journal;
        const char* text;
    };
    // Each case acts on a box showing "Benzene" (entry 1) and gives the journal and the text
    // expected afterwards.
    const Case cases[] = {
        {"Tab out of the box", [](frmProbe& f) { PressKeys(f, Qt::Key_Tab); }, {}, "Benzene"},
        {"Return in the box presses the default button",
         [](frmProbe& f) { PressKeys(f, Qt::Key_Return); }, {"ok"}, "Benzene"},
        {"a click on another box", [](frmProbe& f) { ClickOn(f.txtOther); }, {"got:txtOther"}, "Benzene"},
        {"a click on the default button", [](frmProbe& f) { ClickOn(f.cmdOK); }, {"ok"}, "Benzene"},
        {"the wheel over the closed box",
         [](frmProbe& f) {
             QWidget* w = f.cboName.Widget();
             // One notch downwards (-120 on the vertical axis), which Qt would use to step the
             // closed box to another entry.
             QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(w, &wheel);
         },
         {}, "Benzene"},
        {"Down in the closed box opens the list, Escape closes it",
         [](frmProbe& f) {
             auto* combo = static_cast<QComboBox*>(f.cboName.Widget());
             PressKeys(f, Qt::Key_Down);
             EXPECT_TRUE(combo->view()->isVisible());
             // The open list is a window of its own, so the key is sent to that window.
             QTest::keyClick(combo->view()->window()->windowHandle(), Qt::Key_Escape);
             EXPECT_FALSE(combo->view()->isVisible());
         },
         {}, "Benzene"},
        {"Down then Return in the open list picks the next entry",
         [](frmProbe& f) {
             auto* combo = static_cast<QComboBox*>(f.cboName.Widget());
             PressKeys(f, Qt::Key_Down);
             // From entry 1, Down in the open list moves to entry 2, toluene, and Return picks it.
             QTest::keyClick(combo->view()->window()->windowHandle(), Qt::Key_Down);
             QTest::keyClick(combo->view()->window()->windowHandle(), Qt::Key_Return);
         },
         {"cbo-click:toluene"}, "toluene"},
        {"a mouse pick", [](frmProbe& f) { PickWithMouse(f, f.cboName, 0); }, {"cbo-click:anthracene"}, "anthracene"},
        {"a keyboard pick", [](frmProbe& f) { PickWithKeys(f, f.cboName, 3); }, {"cbo-click:Zinc"}, "Zinc"},
        {"a pick of the entry already shown", [](frmProbe& f) { PickWithMouse(f, f.cboName, 1); },
         {"cbo-click:Benzene"}, "Benzene"},
        {"the test seam's pick", [](frmProbe& f) { f.cboName.Pick(2); }, {"cbo-click:toluene"}, "toluene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmProbe& f = Form<frmProbe>();
        for (const char* name : {"toluene", "Benzene", "anthracene", "Zinc"}) f.cboName.AddItem(name);
        f.Show();
        // The box's edit field takes the focus first so that Type reaches it.
        ClickOn(static_cast<QComboBox*>(f.cboName.Widget())->lineEdit());
        f.cboName.Type("Benzene");
        // Typing the exact text of an entry selects it, so the list index is 1.
        ASSERT_EQ(f.cboName.ListIndex(), 1);
        journal.clear();
        c.act(f);
        // Lets queued and posted events run before the journal is read.
        QApplication::processEvents();
        // Whether the focus left txtName depends on the case, so those entries are dropped before
        // comparing.
        std::erase(journal, std::string("lost:txtName"));
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(f.cboName.Text(), c.text);
        // Whatever the case did, the list must be closed at the end.
        EXPECT_FALSE(static_cast<QComboBox*>(f.cboName.Widget())->view()->isVisible());
        // Each case starts again from a freshly loaded form and list.
        Unload<frmProbe>();
        FlushUnloaded();
    }
}

TEST_F(FormsTest, ABulkFillOrdersTheListAsAddingNameByNameWould)
{
    // Names that differ only in case go in code-point order, whichever way the list is filled.
    NameList names;
    // Mixed case, an accented name, a digit and an underscore, so every sorting rule is exercised.
    for (const char* n : {"toluene", "Benzene", "BENZENE", "anthracene", "Äthanol", "benzene", "Zinc", "1-Octanol",
                          "_x", "zinc oxide"})
        names.push_back(n);
    frmProbe& f = Form<frmProbe>();
    for (std::string_view n : names) f.cboName.AddItem(std::string(n));
    std::vector<std::string> byItem;
    for (int i = 0; i < f.cboName.ListCount(); ++i) byItem.push_back(f.cboName.List(i));

    // The left-over entry and typed text check that SetList replaces the list but keeps the edit
    // text.
    f.cboName.Clear();
    f.cboName.AddItem("left over");
    f.cboName.SetText("typed");
    journal.clear();
    // A bulk fill raises no events and leaves no entry selected.
    f.cboName.SetList(names);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(f.cboName.Text(), "typed");
    EXPECT_EQ(f.cboName.ListIndex(), -1);
    std::vector<std::string> bulk;
    for (int i = 0; i < f.cboName.ListCount(); ++i) bulk.push_back(f.cboName.List(i));
    EXPECT_EQ(bulk, byItem);
    // The expected order written out: names compared without case, with the three spellings of
    // benzene kept side by side.
    EXPECT_EQ(bulk, (std::vector<std::string>{"_x", "1-Octanol", "anthracene", "Äthanol", "BENZENE", "Benzene",
                                              "benzene", "toluene", "Zinc", "zinc oxide"}));

    // Single additions go on finding their place; a pick works on the filled list.
    f.cboName.AddItem("Chrysene");
    // Chrysene lands after benzene at index 6 and before toluene, at index 7.
    EXPECT_EQ(f.cboName.List(7), "Chrysene");
    f.cboName.Pick(0);
    EXPECT_EQ(f.cboName.Text(), bulk[0]);

    // The filled list is searched, edited and emptied as one filled item by item.
    f.cboName.SetText("zinc oxide");
    // With Chrysene added the list holds 11 entries and "zinc oxide" is the last, index 10.
    EXPECT_EQ(f.cboName.ListIndex(), 10);
    f.cboName.RemoveItem(0);
    EXPECT_EQ(f.cboName.List(0), "1-Octanol");
    // Removing entry 0 shifts the selected entry down by one, to 9.
    EXPECT_EQ(f.cboName.ListIndex(), 9);
    f.cboName.SetText("Zinc oxide");
    EXPECT_EQ(f.cboName.ListIndex(), -1);  // case counts
    f.cboName.Clear();
    f.cboName.AddItem("only");
    EXPECT_EQ(f.cboName.ListCount(), 1);
    EXPECT_EQ(f.cboName.List(0), "only");

    // A stored name that is not UTF-8 is listed as shown, and found as shown.
    NameList odd;
    odd.push_back("bad\xFF name");
    odd.push_back("Acetone");
    // SetList replaces the whole previous list, leaving these two entries.
    f.cboName.SetList(odd);
    ASSERT_EQ(f.cboName.ListCount(), 2);
    EXPECT_EQ(f.cboName.List(0), "Acetone");
    // The byte that is not valid UTF-8 is replaced in the listed name, so the shown text differs
    // from the stored one.
    EXPECT_EQ(f.cboName.List(1), "bad\xEF\xBF\xBD name");
    f.cboName.SetText(f.cboName.List(1));
    // Setting the shown text finds the entry, so lookups work on shown names.
    EXPECT_EQ(f.cboName.ListIndex(), 1);

    // An unsorted box keeps the order given; an empty list empties it.
    ComboBox plain{f, 0, 0, 1000, 315, ComboBox::ListOnly};
    plain.SetList(names);
    // No sorting here: the first name given stays first.
    EXPECT_EQ(plain.List(0), "toluene");
    EXPECT_EQ(plain.ListIndex(), -1);
    plain.SetList(NameList{});
    EXPECT_EQ(plain.ListCount(), 0);
}

TEST_F(FormsTest, AccessKeysPressTheirButtonWhateverTheCaptionsLookAndNeverTypeIntoTheTextBox)
{
    frmKeys& f = Form<frmKeys>();
    f.Show();
    // The wrapped caption is drawn by a label of its own, with the letter underlined.
    auto* wrapped = f.cmdWrapped.Widget()->findChild<QLabel*>();
    ASSERT_NE(wrapped, nullptr);
    // The label must be the one actually shown, not only present.
    EXPECT_TRUE(wrapped->isVisibleTo(f.Window()));
    // The underline markup around m marks the access letter in the label's rich text.
    EXPECT_EQ(wrapped->text().remove(QChar(0x2060)), "Che<u>m</u>ical Properties");

    // Each access key with the journal it should produce; the text box keeps "abc" in every case,
    // so no letter is typed into it.
    const struct {
        const char* caption;
        std::vector<std::string> did;
    } cases[] = {
        {"O&K", {"click:O&K"}},
        {"Simulation &ID", {"click:Simulation &ID"}},
        {"Che&mical Properties", {"click:Che&mical Properties"}},
        {"&Delete", {}},  // disabled
        {"&Option", {"option"}},
        {"&Tick", {"check:1"}},
        {"&Zebra", {}},  // no control has it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The focus starts in the text box each time, where a stray letter would land.
        f.txtName.SetFocus();
        f.txtName.SetText("abc");
        journal.clear();
        PressAccessKey(f, c.caption);
        EXPECT_EQ(journal, c.did);
        EXPECT_EQ(f.txtName.Text(), "abc");
    }
    EXPECT_TRUE(f.optPick.Value());
    // The &Option and &Tick cases left both controls selected.
    EXPECT_EQ(f.chkTick.Value(), vbChecked);

    // A button inside a disabled frame ignores its key as a disabled button does.
    f.fraInFrame.SetEnabled(false);
    journal.clear();
    PressAccessKey(f, "&Tick");
    EXPECT_TRUE(journal.empty());

    // Two buttons with one letter: the key moves the focus between them and presses neither.
    f.txtName.SetFocus();
    // Each press moves the focus to the next button with that letter, wrapping from Sort back to
    // Save, and no Click runs.
    PressAccessKey(f, "&S");
    EXPECT_TRUE(f.cmdSame1.HasFocus());
    PressAccessKey(f, "&S");
    EXPECT_TRUE(f.cmdSame2.HasFocus());
    PressAccessKey(f, "&S");
    EXPECT_TRUE(f.cmdSame1.HasFocus());
    EXPECT_TRUE(journal.empty());

    // Without Alt the letter is typed as ever.
    f.txtName.SetFocus();
    PressKeys(f, Qt::Key_K);
    EXPECT_EQ(f.txtName.Text(), "abck");
    EXPECT_TRUE(journal.empty());
}

TEST_F(FormsTest, OptionButtonsRunClickWhenSelectedByCodeOrUser)
{
    frmProbe& f = Form<frmProbe>();
    f.Show();
    journal.clear();
    // Selecting an option that is already selected still runs Click, so two entries appear.
    f.optType[1].SetValue(true);
    f.optType[1].SetValue(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"opt:1", "opt:1"}));

    journal.clear();
    // A real click through the Qt widget, as a user would make it.
    static_cast<QAbstractButton*>(f.optType[2].Widget())->click();
    EXPECT_EQ(journal, std::vector<std::string>{"opt:2"});
    EXPECT_TRUE(f.optType[2].Value());
    EXPECT_FALSE(f.optType[1].Value());

    journal.clear();
    // Clearing an option by code raises nothing.
    f.optType[2].SetValue(false);
    EXPECT_FALSE(f.optType[2].Value());
    EXPECT_TRUE(journal.empty());

    // Unlike options, a check box runs Click only when its value changes, so the second vbChecked
    // adds nothing.
    f.chkMark.SetValue(vbChecked);
    f.chkMark.SetValue(vbChecked);
    f.chkMark.SetValue(vbUnchecked);
    EXPECT_EQ(journal, (std::vector<std::string>{"chk:1", "chk:0"}));
}

TEST_F(FormsTest, ControlArraysKeepTheIndexesTheWindowGivesThem)
{
    frmArrays& f = Form<frmArrays>();
    EXPECT_EQ(f.OptResult.Count(), 3);
    EXPECT_EQ(f.OptResult.LBound(), 1);
    EXPECT_EQ(f.OptResult.UBound(), 3);
    EXPECT_EQ(f.OptResult.Indexes(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.OptResult[3].Caption(), "Percent");
    EXPECT_EQ(f.OptResult[1].Caption(), "Concentration");
    // Index 0 was never added, so reading it throws.
    EXPECT_THROW(f.OptResult[0], std::out_of_range);
    // Adding at an index that is already taken is refused.
    EXPECT_THROW(f.OptResult.AddAt(2, f.Frame1, 0, 0, 100, 100), std::logic_error);

    f.Show();
    journal.clear();
    // Selected once by code and once by a user click, each reporting its own index.
    f.OptResult[3].SetValue(true);
    static_cast<QAbstractButton*>(f.OptResult[1].Widget())->click();
    EXPECT_EQ(journal, (std::vector<std::string>{"result:3", "result:1"}));

    // An array holding only element 3, and one filled from 0 by Add.
    EXPECT_EQ(f.lblPv.Count(), 1);
    EXPECT_TRUE(f.lblPv.Exists(3));
    EXPECT_FALSE(f.lblPv.Exists(0));
    EXPECT_EQ(f.lblPv[3].Caption(), "three");
    EXPECT_EQ(f.Label1.LBound(), 0);
    EXPECT_EQ(f.Label1[2].Caption(), "2");
    // An empty array with lower bound 1 has an upper bound below it, so a loop from LBound to
    // UBound runs no times.
    ControlArray<Label> empty{1};
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_LT(empty.UBound(), empty.LBound());
}

TEST_F(FormsTest, ADisabledOrHiddenFrameTakesItsChildrenWithoutChangingTheirOwnState)
{
    frmProbe& f = Form<frmProbe>();
    f.Show();
    // Usable combines the control's own state with that of its containers.
    ASSERT_TRUE(f.cmdInFrame.Usable());
    f.fraType.SetEnabled(false);
    EXPECT_TRUE(f.cmdInFrame.Enabled());
    // The frame blocks use while the child's own Enabled stays true.
    EXPECT_FALSE(f.cmdInFrame.Usable());
    // Press refuses an unusable control and returns false.
    EXPECT_FALSE(f.cmdInFrame.Press());
    // The journal may be empty here, so its last entry is only checked when there is one.
    EXPECT_TRUE(journal.empty() || journal.back() != "inframe");
    f.fraType.SetEnabled(true);
    EXPECT_TRUE(f.cmdInFrame.Press());
    EXPECT_EQ(journal.back(), "inframe");

    // A child disabled on its own stays disabled when its frame comes back.
    f.cmdInFrame.SetEnabled(false);
    f.fraType.SetEnabled(false);
    f.fraType.SetEnabled(true);
    // Re-enabling the frame does not re-enable a child that was disabled on its own.
    EXPECT_FALSE(f.cmdInFrame.Usable());

    f.fraType.SetVisible(false);
    // Hiding the frame hides its options without changing their own Visible.
    EXPECT_TRUE(f.optType[0].Visible());
    EXPECT_FALSE(f.optType[0].Usable());
}

TEST_F(FormsTest, FocusMovesRunLostFocusThenGotFocus)
{
    frmProbe& f = Form<frmProbe>();
    f.Show();
    f.txtName.SetFocus();
    journal.clear();
    f.txtOther.SetFocus();
    // The old control's LostFocus runs before the new one's GotFocus.
    EXPECT_EQ(journal, (std::vector<std::string>{"lost:txtName", "got:txtOther"}));
    EXPECT_TRUE(f.txtOther.HasFocus());
    EXPECT_EQ(f.ActiveControl(), &f.txtOther);

    // A control that cannot take the focus does not get it.
    f.txtName.SetEnabled(false);
    // A disabled control refuses the focus, which stays on txtOther.
    f.txtName.SetFocus();
    EXPECT_TRUE(f.txtOther.HasFocus());
}

TEST_F(FormsTest, EscapeAndTheCloseBoxGoToTheCancelButtonAndAreIgnoredWithoutOne)
{
    frmProbe& f = Form<frmProbe>();
    f.Show();
    f.txtName.SetFocus();
    journal.clear();
    // Return with the focus in a text box presses the default button.
    f.SendKey(Qt::Key_Return);
    EXPECT_EQ(journal, std::vector<std::string>{"ok"});

    f.SendKey(Qt::Key_Escape);
    EXPECT_EQ(journal.back(), "cancel");
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f.txtName.HasFocus());  // the key does not move the focus

    f.Show();
    // The close box is treated like Escape and goes to the cancel button, which hides the form.
    f.PressCloseBox();
    EXPECT_EQ(journal.back(), "cancel");
    EXPECT_FALSE(f.Visible());

    // A disabled cancel button is not reached by the key either.
    f.Show();
    f.cmdCancel.SetEnabled(false);
    journal.clear();
    // Escape with the cancel button disabled runs nothing, and the form stays shown.
    f.SendKey(Qt::Key_Escape);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(f.Visible());

    frmNoCancel& plain = Form<frmNoCancel>();
    plain.Show();
    // Without a cancel button both Escape and the close box are ignored; the dialog stays loaded
    // and shown.
    plain.SendKey(Qt::Key_Escape);
    plain.PressCloseBox();
    EXPECT_TRUE(plain.Visible());
    EXPECT_TRUE(IsLoaded<frmNoCancel>());
}

TEST_F(FormsTest, EnterPressesTheFocusedButtonOrElseOnlyAButtonMadeTheDefault)
{
    frmNoCancel& plain = Form<frmNoCancel>();
    plain.Show();
    // Qt would make the first button of a dialog its default: here no button is one.
    EXPECT_FALSE(static_cast<QPushButton*>(plain.cmdOK.Widget())->isDefault());

    frmProbe& f = Form<frmProbe>();
    f.Show();
    // No default button from here on.
    f.cmdOK.SetDefault(false);
    // Every button has had the focus once, as Qt's own default would then follow it.
    for (CommandButton* b : {&f.cmdOK, &f.cmdCancel, &f.cmdInFrame}) b->SetFocus();
    f.txtName.SetFocus();
    journal.clear();
    // Return in a text box with no default button does nothing.
    PressKeys(f, Qt::Key_Return);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(f.Visible());

    f.cmdOK.SetDefault(true);
    // The keypad Enter key counts as Return.
    PressKeys(f, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(journal, std::vector<std::string>{"ok"});
    EXPECT_TRUE(f.txtName.HasFocus());  // the key does not move the focus

    f.cmdInFrame.SetFocus();
    journal.clear();
    // A focused button takes Return itself, whichever button is the default.
    PressKeys(f, Qt::Key_Return);
    EXPECT_EQ(journal, std::vector<std::string>{"inframe"});
}

TEST_F(FormsTest, ModalShowRunsTheQueuedScriptAndReturns)
{
    std::string seen;
    // The script runs when frmProbe is next shown modally, and Show returns after it.
    WhenShownModal<frmProbe>([&seen](frmProbe& f) {
        seen = f.txtName.Text();
        EXPECT_TRUE(f.IsModal());
        // Cancel hides the form, which ends the modal show.
        f.cmdCancel.Press();
    });
    Form<frmProbe>().Show(ShowStyle::Modal);
    EXPECT_EQ(seen, "loaded");
    EXPECT_FALSE(Form<frmProbe>().Visible());
    EXPECT_FALSE(Form<frmProbe>().IsModal());
    // The seam records each modal show by form name.
    EXPECT_EQ(TestSeam::ModalShown(), std::vector<std::string>{"frmProbe"});

    // Without a script the form stays up for the test to work.
    Form<frmProbe>().Show(ShowStyle::Modal);
    EXPECT_TRUE(Form<frmProbe>().Visible());
    Form<frmProbe>().Hide();

    // A script for another form is not run on this one, and is reported.
    bool ran = false;
    // Queued for frmNoCancel, so the modal show of frmProbe must not run it; the mismatch is
    // logged as one problem.
    WhenShownModal<frmNoCancel>([&ran](frmNoCancel&) { ran = true; });
    Form<frmProbe>().Show(ShowStyle::Modal);
    EXPECT_FALSE(ran);
    ASSERT_EQ(TestSeam::Problems().size(), 1u);
    // Clears the logged problem so the test ends with nothing left over.
    TestSeam::Reset();
}

TEST_F(FormsTest, WithoutTheSeamAModalShowWaitsInItsOwnLoopUntilTheFormGoes)
{
    // Real modal loop: Show blocks until the form is hidden or unloaded.
    TestSeam::Activate(false);
    frmProbe& f = Form<frmProbe>();
    // Fires from inside the modal loop once it runs.
    QTimer::singleShot(0, [&f] { f.SendKey(Qt::Key_Escape); });
    QTimer guard;  // ends a loop that would otherwise hang the test
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&f] {
        ADD_FAILURE() << "the modal loop did not end";
        f.Hide();
    });
    // After five seconds the guard hides the form itself and fails the test.
    guard.start(5000);
    f.Show(ShowStyle::Modal);
    EXPECT_EQ(journal.back(), "cancel");
    EXPECT_FALSE(f.Visible());

    // Unloaded from inside the loop, by its own handler: the form is gone, the object still safe.
    QTimer::singleShot(0, [&f] { f.cmdClose.Press(); });
    f.Show(ShowStyle::Modal);
    TestSeam::Activate(true);
    EXPECT_EQ(journal.back(), "after unload");
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_FALSE(IsLoaded<frmProbe>());
}

TEST_F(FormsTest, ShowingAndHidingAModalFormActivatesItsCallerAgain)
{
    frmProbe& caller = Form<frmProbe>();
    caller.Show();
    const int before = caller.activations;
    // The first Show activated the caller at least once.
    EXPECT_GE(before, 1);
    WhenShownModal<frmNoCancel>([](frmNoCancel& f) { f.cmdOK.Press(); });
    Form<frmNoCancel>().Show(ShowStyle::Modal);
    EXPECT_FALSE(IsLoaded<frmNoCancel>());
    // Closing the modal dialog activated the caller exactly once more.
    EXPECT_EQ(caller.activations, before + 1);
}

// Where the keyboard goes: the window that has it, and its control with the focus.
QWidget* KeyboardFocus()
{
    // A focus widget counts only while one of the application's windows has the keyboard.
    QWindow* window = QGuiApplication::focusWindow();
    return window ? QApplication::focusWidget() : nullptr;
}

TEST_F(FormsTest, AfterAQtDialogClosesTheKeyboardIsBackWithTheControlThatHadIt)
{
    TestSeam::Activate(false);
    frmProbe& f = Form<frmProbe>();
    f.Show();
    // The window is activated for real, so the checks use the system's keyboard focus and not only
    // Qt's record of it.
    f.Window()->activateWindow();
    f.txtOther.SetFocus();
    QCoreApplication::processEvents();
    // Before any dialog, the keyboard is in txtOther.
    ASSERT_EQ(KeyboardFocus(), f.txtOther.Widget());

    // A message box, then a box of Qt's own over a dialog of Qt's own (as the file dialog asks
    // whether to replace a file), each answered with a key.
    auto answerWithEscape = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
        });
    };
    answerWithEscape();
    // Escape cancels the box, so MsgBox returns vbCancel.
    EXPECT_EQ(MsgBox("Question", 33, "Title"), vbCancel);
    QCoreApplication::processEvents();
    EXPECT_EQ(KeyboardFocus(), f.txtOther.Widget());

    QDialog outer(f.Window());
    auto* edit = new QLineEdit(&outer);
    // Runs once outer is up: the focus goes to its edit, a nested question is answered with
    // Escape, and the next Escape goes wherever the keyboard then is.
    QTimer::singleShot(0, [&outer, edit] {
        edit->setFocus();
        QCoreApplication::processEvents();
        QMessageBox inner(QMessageBox::Warning, "Replace", "Replace it?", QMessageBox::Yes | QMessageBox::No, &outer);
        QTimer::singleShot(0, [&inner] { QTest::keyClick(&inner, Qt::Key_Escape); });
        inner.exec();
        QCoreApplication::processEvents();
        // If the keyboard returned to the outer dialog, this Escape rejects it.
        if (QWidget* keys = KeyboardFocus()) QTest::keyClick(keys, Qt::Key_Escape);  // reaches the outer dialog
    });
    QTimer guard;  // ends a dialog that the key did not reach
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&outer] {
        ADD_FAILURE() << "Escape did not reach the dialog under the question";
        // Accepting makes the expected Rejected fail, showing the key went elsewhere.
        outer.done(QDialog::Accepted);
    });
    guard.start(5000);
    // After the dialog ends, the keyboard must be back in txtOther.
    EXPECT_EQ(ExecQtDialog(outer), QDialog::Rejected);
    QCoreApplication::processEvents();
    TestSeam::Activate(true);
    EXPECT_EQ(KeyboardFocus(), f.txtOther.Widget());
    EXPECT_TRUE(f.txtOther.HasFocus());
}

TEST_F(FormsTest, MessageBoxesAreAnsweredFromTheQueueAndRecordWhatTheyAsked)
{
    // One answer is queued: the first box takes it and the second finds the queue empty.
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    EXPECT_EQ(MsgBox("Line one\r\nline two", 49, "Title"), vbCancel);
    EXPECT_EQ(MsgBox("Alone", 48, "Other"), vbOK);  // nothing queued: OK, and counted
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 2u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, "Line one\r\nline two");
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 49);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Title");
    // The one box without a queued answer is counted.
    EXPECT_EQ(TestSeam::UnansweredMsgBoxes(), 1);
}

TEST_F(FormsTest, EveryKindOfLineBreakShowsAsOneWhileTheTextKeepsItsCharacters)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    // CR LF, LF, LF CR and a lone CR are each one break; a doubled CR LF gives two.
    const Case cases[] = {{"a\r\nb", "a\nb"}, {"a\nb", "a\nb"},   {"a\n\rb", "a\nb"},
                          {"\n\rfirst", "\nfirst"}, {"a\r\n\r\nb", "a\n\nb"}, {"a\rb", "a\nb"}};
    frmProbe& f = Form<frmProbe>();
    for (const Case& c : cases) {
        // DisplayText does the conversion; the caption keeps the stored characters and only
        // ShownText differs.
        EXPECT_EQ(ToStdString(DisplayText(c.stored)), c.shown);
        f.lblNote.SetCaption(c.stored);
        EXPECT_EQ(f.lblNote.Caption(), c.stored);
        EXPECT_EQ(f.lblNote.ShownText(), c.shown);
    }
}

TEST_F(FormsTest, ThePointerIsOneStateNotAStack)
{
    Screen::Hourglass();
    // A second Hourglass does not stack, so one DefaultPointer below clears it.
    Screen::Hourglass();
    EXPECT_TRUE(Screen::IsHourglass());
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    Screen::DefaultPointer();
    EXPECT_FALSE(Screen::IsHourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // DefaultPointer with no hourglass shown changes nothing.
    Screen::DefaultPointer();
    EXPECT_FALSE(Screen::IsHourglass());
}

TEST_F(FormsTest, TwipsFollowTheScreensLogicalResolution)
{
    // A twip is 1/1440 inch, so at 96 logical dots per inch one pixel is 15 twips and the
    // 1500-twip box is 100 pixels wide.
    const double perPixel = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(Screen::TwipsPerPixelX(), perPixel);
    frmProbe& f = Form<frmProbe>();
    EXPECT_EQ(f.txtName.Widget()->width(), static_cast<int>(std::lround(1500 / perPixel)));
    f.txtName.Move(300, 450);
    // Left reports the twips as set, while the widget sits at the rounded pixel position.
    EXPECT_EQ(f.txtName.Left(), 300);
    EXPECT_EQ(f.txtName.Widget()->x(), static_cast<int>(std::lround(300 / perPixel)));

    // The screen is taken as 1024 by 768 pixels, which at 15 twips per pixel is 15360 twips wide.
    Screen::SetPixelSizeForTests(1024, 768);
    EXPECT_EQ(GetScreenRes(), "1024x768");
    EXPECT_EQ(Screen::Width(), static_cast<int>(std::lround(1024 * perPixel)));
    f.CenterOnScreen();
    // Centring the 6000-twip form on that screen gives Left = (15360 - 6000) / 2 = 4680.
    EXPECT_EQ(f.Left(), (Screen::Width() - 6000) / 2);
    EXPECT_EQ(f.Top(), (Screen::Height() - 4500) / 2);
    // Zero sizes go back to the real screen.
    Screen::SetPixelSizeForTests(0, 0);
    const QSize real = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(GetScreenRes(), std::to_string(real.width()) + "x" + std::to_string(real.height()));
}

TEST_F(FormsTest, ColoursAreBlueGreenRedAndFontsMapToTheInstalledSans)
{
    // Colour values are blue-green-red: 0x404000 has 0x40 blue and 0x40 green, and 0x0000FF is
    // pure red.
    EXPECT_EQ(ToQColor(0x404000), QColor(0, 64, 64));
    EXPECT_EQ(ToQColor(0xC0C000), QColor(0, 192, 192));
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    // The system colour constant maps to the palette's base colour, not to a fixed value.
    EXPECT_EQ(ToQColor(vbWindowBackground), QApplication::palette().color(QPalette::Base));

    frmProbe& f = Form<frmProbe>();
    f.lblNote.SetBackColor(0x404000);
    f.lblNote.SetForeColor(vbWhite);
    EXPECT_EQ(f.lblNote.Widget()->palette().color(QPalette::Window), QColor(0, 64, 64));
    EXPECT_EQ(f.lblNote.Widget()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // A back colour that has been set fills the label; transparency turns the fill off again.
    EXPECT_TRUE(f.lblNote.Widget()->autoFillBackground());
    f.lblNote.SetTransparent(true);
    EXPECT_FALSE(f.lblNote.Widget()->autoFillBackground());
    f.txtName.SetBackColor(0xC0C000);
    EXPECT_EQ(f.txtName.Widget()->palette().color(QPalette::Base), QColor(0, 192, 192));
    f.txtName.SetBackColor(vbWindowBackground);
    EXPECT_EQ(f.txtName.Widget()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    // The family comes from the fonts installed on the test platform, while size and weight are
    // kept.
    const QFont font = ToQFont(BoldFont(9.75));
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_TRUE(font.bold());
}

TEST_F(FormsTest, DisabledTextBoxesFramesAndCaptionsTakeThePlatformsDisabledLookWhateverTheirColours)
{
    frmProbe& f = Form<frmProbe>();
    f.Show();
    const QPalette system = QApplication::palette();
    const QColor highlight(0, 192, 192);
    f.txtName.SetBackColor(0xC0C000);
    f.lblNote.SetBackColor(0x404000);
    struct Case {
        const char* what;
        Control* control;
        QPalette::ColorRole back, text;
        QColor enabledBack;
        bool greyBack;  // an edit field greys its background too
    };
    const Case cases[] = {
        {"highlighted text box", &f.txtName, QPalette::Base, QPalette::Text, highlight, true},
        {"text box", &f.txtOther, QPalette::Base, QPalette::Text, system.color(QPalette::Base), true},
        {"combo box", &f.cboName, QPalette::Base, QPalette::Text, system.color(QPalette::Base), true},
        {"frame", &f.fraType, QPalette::Window, QPalette::WindowText, system.color(QPalette::Window), false},
        {"option button", &f.optType[0], QPalette::Window, QPalette::WindowText, system.color(QPalette::Window), false},
        {"title strip", &f.lblNote, QPalette::Window, QPalette::WindowText, QColor(0, 64, 64), false},
    };
    // Disabling must give the system's disabled text colour, distinct from the active one, and for
    // edit fields the system's disabled background; re-enabling restores the control's own
    // background.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.control->SetEnabled(false);
        const QPalette drawn = c.control->Widget()->palette();
        EXPECT_EQ(drawn.color(QPalette::Disabled, c.text), system.color(QPalette::Disabled, c.text));
        EXPECT_NE(drawn.color(QPalette::Disabled, c.text), drawn.color(QPalette::Active, c.text));
        EXPECT_EQ(drawn.color(QPalette::Disabled, c.back),
                  c.greyBack ? system.color(QPalette::Disabled, c.back) : c.enabledBack);
        c.control->SetEnabled(true);
        EXPECT_EQ(c.control->Widget()->palette().color(QPalette::Active, c.back), c.enabledBack);
    }
    // As drawn: the disabled box's inside is the disabled background, the enabled one keeps its
    // highlight; a colour set while disabled shows once the box is enabled again.
    auto inside = [](TextBox& box) {
        // Reads the centre pixel of a grab, away from the box's border.
        const QImage image = box.Widget()->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    EXPECT_EQ(inside(f.txtName), highlight);
    f.txtName.SetEnabled(false);
    EXPECT_EQ(inside(f.txtName), system.color(QPalette::Disabled, QPalette::Base));
    f.txtName.SetBackColor(vbWindowBackground);
    // Set while the box is disabled, the highlight must appear once it is enabled.
    f.txtName.SetBackColor(0xC0C000);
    f.txtName.SetEnabled(true);
    EXPECT_EQ(inside(f.txtName), highlight);
}

TEST_F(FormsTest, AWrappedCaptionBreaksOnlyAtItsBlanksAndFitsItsButton)
{
    struct Case {
        const char* caption;
        int width, height;
    };
    const Case cases[] = {
        {"Comp&ute       -->", 975, 615},
        {"Che&mical Properties", 1000, 495},
        {"En&vironmental Parameters", 1935, 495},
        {"Air-Water &Coefficient", 1100, 615},
    };
    frmKeys& f = Form<frmKeys>();
    f.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Resized before the caption is set, so the caption is laid out for this size.
        f.cmdWrapped.Move(f.cmdWrapped.Left(), f.cmdWrapped.Top(), c.width, c.height);
        f.cmdWrapped.SetCaption(c.caption);
        auto* label = f.cmdWrapped.Widget()->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisibleTo(f.Window()));
        // The label's text laid out as the label lays it out.
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        doc.setTextWidth(label->width());
        // Forces the document's layout; without it the block's layout has no lines.
        doc.size();
        const QTextBlock block = doc.begin();
        const QTextLayout* layout = block.layout();
        const QString shown = block.text();
        ASSERT_GE(layout->lineCount(), 1);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            SCOPED_TRACE(ToStdString(shown.mid(line.textStart(), line.textLength())));
            // Every line after the first begins after a blank, so no word was split.
            if (i > 0) EXPECT_TRUE(shown[line.textStart() - 1].isSpace());
            EXPECT_LE(line.naturalTextWidth(), label->width());
        }
        // All lines together fit the button's height.
        EXPECT_LE(doc.size().height(), f.cmdWrapped.Widget()->height());
    }
}

TEST_F(FormsTest, ATimerNeverFiresBeforeItsInterval)
{
    frmProbe& f = Form<frmProbe>();
    // Precise timing is what the elapsed-time check below relies on.
    EXPECT_EQ(f.tmrTick.Driver().timerType(), Qt::PreciseTimer);
    // Stopped first, so the new interval only starts counting at the SetEnabled below.
    f.tmrTick.SetEnabled(false);
    f.tmrTick.SetInterval(300);
    QElapsedTimer clock;
    // Stays -1 if the timer never fires, which fails the check.
    qint64 fired = -1;
    QEventLoop loop;
    f.tmrTick.OnTimer([&] {
        fired = clock.elapsed();
        f.tmrTick.SetEnabled(false);
        loop.quit();
    });
    clock.start();
    f.tmrTick.SetEnabled(true);
    // Ends the loop after five seconds if the timer never fires.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GE(fired, 300);
}

TEST_F(FormsTest, PicturesLoadFromIconFilesAndAMissingOneLeavesTheImageEmpty)
{
    const std::string folder = ToStdString(QCoreApplication::applicationDirPath());
    const Picture check = LoadPicture(folder + "/Images/Check.ico");
    ASSERT_FALSE(check.IsEmpty());
    EXPECT_EQ(check.Source(), folder + "/Images/Check.ico");
    const Picture missing = LoadPicture(folder + "/Images/NoSuch.ico");
    EXPECT_TRUE(missing.IsEmpty());

    frmProbe& f = Form<frmProbe>();
    auto* label = static_cast<QLabel*>(f.imgIcon.Widget());
    f.imgIcon.SetPicture(check);
    EXPECT_FALSE(label->pixmap().isNull());
    // The picture is scaled to the control's 480-twip width in pixels.
    EXPECT_EQ(label->pixmap().width(), Screen::ToPixelsX(480));
    f.imgIcon.SetPicture(missing);
    // An empty picture clears the label's pixmap.
    EXPECT_TRUE(label->pixmap().isNull());
}

// A drawing of its own size in one colour, written into the test's temporary folder.
std::string WriteSvg(const TempFolder& dir, const std::string& name, int width, int height, const char* colour)
{
    // The rectangle fills the whole drawing, so any pixel inside shows the colour; the written
    // path is returned.
    const std::string path = (dir.Path() / name).string();
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                        << "\" height=\"" << height << "\"><rect width=\"" << width << "\" height=\"" << height << "\" fill=\"" << colour
                        << "\"/></svg>\n";
    return path;
}

TEST_F(FormsTest, PicturesShowAtTheirOwnSizeUnlessStretched)
{
    TempFolder dir{"partivo-pic"};
    // The diagram's drawing keeps its old name; its contents say it is SVG.
    const Picture drawing = LoadPicture(WriteSvg(dir, "PartivoD6.wmf", 800, 600, "#0000ff"));
    ASSERT_FALSE(drawing.IsEmpty());
    EXPECT_EQ(drawing.Size(), QSize(800, 600));

    frmBackdrop& f = Form<frmBackdrop>();
    auto* label = static_cast<QLabel*>(f.imgDrawing.Widget());
    f.imgDrawing.SetPicture(drawing);
    EXPECT_EQ(label->pixmap().size(), QSize(800, 600));
    // Unstretched, both the pixmap and the control take the drawing's own 800 by 600 pixels.
    EXPECT_EQ(label->size(), QSize(800, 600));
    EXPECT_EQ(f.imgDrawing.Width(), Screen::ToTwipsX(800));
    // The far corner pixel is still the drawing's blue, so nothing was cropped.
    EXPECT_EQ(label->pixmap().toImage().pixelColor(799, 599), QColor(0, 0, 255));

    f.imgDrawing.SetStretch(true);
    f.imgDrawing.Move(0, 1500, 1500, 750);
    // Stretched, the drawing is redrawn at the control's size in pixels.
    EXPECT_EQ(label->pixmap().size(), QSize(Screen::ToPixelsX(1500), Screen::ToPixelsY(750)));

    // The database dialogs' icons: every size drawn, shown at 32 pixels.
    const std::string folder = ToStdString(QCoreApplication::applicationDirPath());
    for (const char* icon : {"/Images/W95Info.ico", "/Images/W95Quest.ico"}) {
        const Picture p = LoadPicture(folder + icon);
        ASSERT_FALSE(p.IsEmpty()) << icon;
        EXPECT_EQ(p.Size(), QSize(32, 32)) << icon;
        // Each icon file holds three drawn sizes.
        EXPECT_EQ(p.Icon().availableSizes().size(), 3) << icon;
    }
    // Text that is not a picture at all gives an empty one.
    std::ofstream((dir.Path() / "note.svg").string()) << "<svg broken";
    // Text that cannot be parsed gives an empty picture.
    EXPECT_TRUE(LoadPicture((dir.Path() / "note.svg").string()).IsEmpty());
}

TEST_F(FormsTest, ABackgroundPictureLiesUnderTheLabelsInTheirOrder)
{
    TempFolder dir{"partivo-pic"};
    frmBackdrop& f = Form<frmBackdrop>();
    f.SetBackColor(vbWhite);
    f.SetPicture(LoadPicture(WriteSvg(dir, "back.svg", 100, 60, "#0000ff")));
    f.Picture2.SetPicture(LoadPicture(WriteSvg(dir, "box.svg", 50, 50, "#ffff00")));
    f.Show();
    const QImage shot = f.Window()->grab().toImage();
    // Converts twips to pixels in the grab and returns the colour as "#rrggbb".
    auto at = [&](int twipsX, int twipsY) {
        return shot.pixelColor(Screen::ToPixelsX(twipsX), Screen::ToPixelsY(twipsY)).name().toStdString();
    };
    // At 15 twips per pixel, (300, 300) twips is (20, 20) pixels, inside the 100 by 60 background
    // picture.
    EXPECT_EQ(at(300, 300), "#0000ff");   // through the transparent label
    EXPECT_EQ(at(800, 300), "#00ff00");   // the first label covers the picture
    EXPECT_EQ(at(1200, 300), "#ff0000");  // where both lie, the one declared later
    // (300, 1200) twips is 80 pixels down, below the 60-pixel-high picture.
    EXPECT_EQ(at(300, 1200), "#ffffff");  // beyond the picture: the form's colour
    // 600 twips into the picture box is 40 pixels, inside its 50-pixel picture and clear of
    // lblInBox.
    EXPECT_EQ(at(2100, 600), "#ffff00");  // the picture box's own picture
    EXPECT_EQ(f.BackPicture().Size(), QSize(100, 60));
}

TEST_F(FormsTest, AWindowWithoutTitleBarShowsItsEdgeOnScreenButNotAsAPrintedPage)
{
    frmBackdrop& f = Form<frmBackdrop>();
    f.SetBackColor(vbWhite);
    f.Show();
    QWidget& w = *f.Window();
    // Pixels of the bottom and right edge bands that are not the form's white.
    auto edgePixels = [&w] {
        const QImage shot = w.grab().toImage();
        int dark = 0;
        // Scans the bottom three rows from the middle to the right edge for any pixel that is not
        // white.
        for (int x = shot.width() / 2; x < shot.width(); ++x)
            for (int y = shot.height() - 3; y < shot.height(); ++y)
                if (shot.pixelColor(x, y) != QColor(Qt::white)) ++dark;
        return dark;
    };
    EXPECT_GT(edgePixels(), 0);
    // Marked as being printed as a page, the window draws no edge.
    w.setProperty(Printer::kPrintingAsPage, true);
    EXPECT_EQ(edgePixels(), 0);
    // Cleared so the window draws its edge again.
    w.setProperty(Printer::kPrintingAsPage, false);
}

TEST_F(FormsTest, SaveDialogTakesItsAnswerFromTheQueue)
{
    CommonDialog dialog;
    dialog.DialogTitle = "Save";
    dialog.FileName = "Sim1";
    // The queued path is returned as the chosen file.
    TestSeam::QueueSaveAnswer("/tmp/out.csv");
    EXPECT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName, "/tmp/out.csv");
    // An empty answer counts as cancelling: ShowSave returns false and FileName is cleared.
    TestSeam::QueueSaveAnswer("");
    EXPECT_FALSE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName, "");
    ASSERT_EQ(TestSeam::SaveDialogs().size(), 2u);
    // Each save dialog is recorded with the file name it was opened with.
    EXPECT_EQ(TestSeam::SaveDialogs()[0].fileName, "Sim1");
}

}  // namespace
