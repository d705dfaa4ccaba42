// The diagram window and the printable diagram page: every label's text for each chemical type
// (golden texts worked out by hand from the inputs of OutputFixture.h), the look, OK and Help,
// the main window's Diagram button, a missing picture, and the printed page read back from its PDF.
#include "output/OutputFixture.h"

#include "core/frmHelp2.h"
#include "output/frmDiagPrt.h"
#include "output/frmDiagram.h"
#include "platform/Clock.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QWidget>
#include <QXmlStreamReader>

#include <map>

#include <array>

namespace {

namespace Pdf = PdfReadBack;

// Expected captions for one chemical type, shared by the window and the printed page. chemType is
// what Compute receives, and the compartment texts follow the order of the comment above and of
// CompartmentLabels.
struct Golden {
    int chemType;
    // Air, Water, Soil, Sediment, Suspended particles, Fish, Aerosol.
    std::array<const char*, 7> compartments;
    // Label8's whole caption, starting with a line break. Type 2 shows Aquivalence in mol/m³ here,
    // while types 1 and 3 show Fugacity in µPa.
    const char* fugacity;
};

// The tests below reach type 1 as kGolden[0] and type 2 as kGolden[1], so the order of the entries
// matters. Each percentage is the compartment mass over the Total Mass of the fugacity line. For
// example, 917 kg of 1000 kg is 91.7 % for type 1, and 32.7 kg of 50.0 kg is 65.4 % for type 3's
// water.
const Golden kGolden[] = {
    {1,
     {"917 kg\n9.17E+05 ng/m\u00B3\n(91.7 %)", "54.1 kg\n54052 ng/L\n(5.41 %)", "23.8 kg\n992 ng/g\n(2.38 %)",
      "4.76 kg\n1985 ng/g\n(0.476 %)", "0.238 kg\n9923 ng/g\n(0.0238 %)", "6.05E-03 kg\n6050 ng/g\n(6.05E-04 %)",
      "1.49E-03 kg\n1.49 ng/m\u00B3 of air\n(1.49E-04 %)"},
     "\nFugacity = 17733 \u00B5Pa\nTotal Mass = 1000 kg"},
    {2,
     {"886 kg\n8.86E+05 ng/m\u00B3\n(88.6 %)", "88.6 kg\n88584 ng/L\n(8.86 %)", "21.3 kg\n886 ng/g\n(2.13 %)",
      "4.25 kg\n1772 ng/g\n(0.425 %)", "0.0638 kg\n2658 ng/g\n(6.38E-03 %)", "3.54E-03 kg\n3543 ng/g\n(3.54E-04 %)",
      "8.86E-04 kg\n0.886 ng/m\u00B3 of air\n(8.86E-05 %)"},
     "\nAquivalence = 8.86E-04 mol/m\u00B3\nTotal Mass = 1000 kg"},
    {3,
     {"16.3 kg\n16338 ng/m\u00B3\n(32.7 %)", "32.7 kg\n32675 ng/L\n(65.4 %)", "0.817 kg\n34.0 ng/g\n(1.63 %)",
      "0.163 kg\n68.1 ng/g\n(0.327 %)", "4.90E-03 kg\n204 ng/g\n(9.80E-03 %)", "3.27E-04 kg\n327 ng/g\n(6.54E-04 %)",
      "1.63E-03 kg\n1.63 ng/m\u00B3 of air\n(3.27E-03 %)"},
     "\nFugacity = 202 \u00B5Pa\nTotal Mass = 50.0 kg"},
};

// The compartment labels of either window, in compartment order.
template <class Diagram>
std::array<Label*, 7> CompartmentLabels(Diagram& d)
{
    // The label numbers do not run in compartment order: Label3 is air, Label4 water, Label5 soil,
    // Label2 sediment, Label6 suspended particles, Label7 fish and Label9 aerosol. This array, not
    // the names, pairs each label with Golden::compartments, and both frmDiagram and frmDiagPrt
    // must have these members.
    return {&d.Label3, &d.Label4, &d.Label5, &d.Label2, &d.Label6, &d.Label7, &d.Label9};
}

// Compares the seven compartment captions and the fugacity line with the golden texts. It then
// checks the title, version and name labels, which are the same for every chemical type.
template <class Diagram>
void ExpectGoldenLabels(Diagram& d, const Golden& g)
{
    const auto labels = CompartmentLabels(d);
    // The message numbers compartments from 1 to match the order listed in Golden.
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->Caption(), g.compartments[i]) << "compartment " << i + 1;
    EXPECT_EQ(d.Label8.Caption(), g.fugacity);
    EXPECT_EQ(d.Label1.Caption(), "Test chemical in Test lake");
    EXPECT_EQ(d.Label10.Caption(), DeclCalcs::VersionText);
    EXPECT_EQ(d.Label11.Caption(), "Partivo");
}

// The look that the window and the printed page share. The backdrop is the SVG under
// ProgramFolder, stretched to the full size of the form, and the figures are laid over it on a
// white form.
template <class Diagram>
void ExpectDiagramLook(Diagram& d)
{
    EXPECT_EQ(d.BackColor(), vbWhite);
    EXPECT_FALSE(d.Backdrop.Picture().IsEmpty());
    EXPECT_EQ(d.Backdrop.Picture().Source(), DeclCalcs::ProgramFolder + "/Images/PartivoD6.svg");
    EXPECT_EQ(d.Backdrop.Width(), d.Width()) << "the picture fills the window";
    EXPECT_EQ(d.Backdrop.Height(), d.Height());
    EXPECT_EQ(d.Label11.GetFont().size, 24);
    EXPECT_EQ(d.Label11.BackColor(), vbWhite);
    EXPECT_FALSE(d.Label11.Transparent());
    EXPECT_EQ(d.Label1.GetFont().size, 12);
    EXPECT_TRUE(d.Label1.GetFont().bold);
    EXPECT_TRUE(d.Label1.Transparent());
    // Every compartment label is transparent and centred, so the picture shows through around its
    // figures.
    for (Label* l : CompartmentLabels(d)) {
        EXPECT_TRUE(l->Transparent());
        EXPECT_EQ(l->GetAlignment(), Alignment::Center);
    }
    EXPECT_TRUE(d.Label8.Transparent());
    EXPECT_EQ(d.Label8.GetAlignment(), Alignment::Center);
}

class DiagramTest : public OutputTest {};

// Reads the SVG file itself with QXmlStreamReader rather than through the form. It keeps only the
// root's viewBox and the x and y of each text element, keyed by that element's text. A repeated
// text would keep only its last position, and a non-integer coordinate reads as 0 through toInt,
// so either case fails the comparison.
TEST_F(DiagramTest, ThePictureNamesTheCompartmentsAndTheLegendOnItsFrame)
{
    QFile file(ToQString(DeclCalcs::ProgramFolder + "/Images/PartivoD6.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<std::string, std::pair<int, int>> texts;
    QString viewBox;
    for (QXmlStreamReader xml(&file); !xml.atEnd();) {
        // Only start elements matter. The svg element supplies the viewBox, and any element other
        // than text is then skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"svg") viewBox = xml.attributes().value("viewBox").toString();
        if (xml.name() != u"text") continue;
        const int x = xml.attributes().value("x").toInt(), y = xml.attributes().value("y").toInt();
        texts[ToStdString(xml.readElementText())] = {x, y};
    }
    EXPECT_EQ(viewBox, "0 0 800 600");
    const std::map<std::string, std::pair<int, int>> expected{
        {"Air", {302, 131}},      {"Aerosols", {473, 135}}, {"Water", {396, 286}},  {"Suspended Sediment", {548, 269}},
        {"Fish", {606, 439}},     {"Soil", {164, 282}},     {"Sediment", {384, 446}}, {"LEGEND", {651, 75}},
        {"EQUILIBRIUM", {636, 107}}};
    // Comparing the whole map fails on an extra, missing or moved caption in the picture.
    EXPECT_EQ(texts, expected);
}

// For each golden type, the figures are computed first, then the window and then the page are
// loaded and checked. Unloading and flushing both before the next type means each check reads
// forms loaded after that type's own Compute.
TEST_F(DiagramTest, EveryLabelShowsItsFiguresForEachChemicalType)
{
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(g.chemType);
        Compute(g.chemType);
        frmDiagram& window = Form<frmDiagram>();
        ExpectGoldenLabels(window, g);
        Unload<frmDiagram>();
        frmDiagPrt& page = Form<frmDiagPrt>();
        ExpectGoldenLabels(page, g);
        Unload<frmDiagPrt>();
        FlushUnloaded();
    }
}

// Uses type 2. Centring means Left = (screen width − form width) / 2; for example, a 1200-wide
// screen and an 800-wide form give 400.
TEST_F(DiagramTest, TheWindowIsCentredWhiteWithItsPictureAndFigures)
{
    Compute(2);
    frmDiagram& f = Form<frmDiagram>();
    f.Show(ShowStyle::Modal);
    ExpectDiagramLook(f);
    EXPECT_EQ(f.Left(), (Screen::Width() - f.Width()) / 2);
    EXPECT_EQ(f.Top(), (Screen::Height() - f.Height()) / 2);
    EXPECT_FALSE(Screen::IsHourglass());
    EXPECT_EQ(f.cmdDiag_OK.Caption(), "OK");
    // OK is the default button, which is how Enter closes the window in the test below.
    EXPECT_EQ(f.DefaultButton(), &f.cmdDiag_OK);
    EXPECT_TRUE(f.cmdDiag_OK.GetFont().bold);
    EXPECT_TRUE(f.cmdDiag_Help.GetFont().bold);
}

// The callback is registered before the button is pressed and runs while the diagram is up
// modally. It checks the type 2 line and presses Enter. Once Press returns, the diagram must be
// unloaded, it must have been the only modal form, and the focus must be on cmdCalcs.
TEST_F(DiagramTest, TheMainWindowsDiagramButtonOpensItAndEnterPutsTheFocusOnDisplay)
{
    frmMain& main = StartProgram();
    Compute(2);
    // The output group is enabled before cmdDiag is pressed.
    main.EnableOutputGroup(true);
    WhenShownModal<frmDiagram>([](frmDiagram& f) {
        EXPECT_EQ(f.Label8.Caption(), kGolden[1].fugacity);
        f.SendKey(Qt::Key_Return);
    });
    ASSERT_TRUE(main.cmdDiag.Press());
    EXPECT_EQ(TestSeam::ModalShown(), std::vector<std::string>{"frmDiagram"});
    EXPECT_FALSE(IsLoaded<frmDiagram>());
    EXPECT_TRUE(main.cmdCalcs.HasFocus());
    EXPECT_FALSE(Screen::IsHourglass());
}

// While the help form is up, HelpTopic is "DIAG" and the form has loaded Diag.rtf from the
// program's HelpFile folder. After Command1 closes it, the topic is empty again and the diagram
// stays loaded.
TEST_F(DiagramTest, HelpShowsTheDiagramHelpAndClearsTheKeyAfterwards)
{
    Compute(2);
    frmDiagram& f = Form<frmDiagram>();
    f.Show(ShowStyle::Modal);
    WhenShownModal<frmHelp2>([](frmHelp2& help) {
        EXPECT_EQ(DeclCalcs::HelpTopic, "DIAG");
        EXPECT_EQ(help.Label1.Caption(), "Help  -  Diagram");
        EXPECT_EQ(ToStdString(help.RichTextBox1->FileName()), DeclCalcs::ProgramFolder + "/HelpFile/Diag.rtf");
        help.Command1.Press();
    });
    f.cmdDiag_Help.Press();
    EXPECT_EQ(TestSeam::ModalShown().back(), "frmHelp2");
    EXPECT_EQ(DeclCalcs::HelpTopic, "");
    EXPECT_TRUE(IsLoaded<frmDiagram>());
}

TEST_F(DiagramTest, WithoutItsPictureTheDiagramStillShowsAndPrintsItsFiguresOnWhite)
{
    Compute(2);
    TempFolder empty;
    // Changed before the form loads, since the backdrop path is built from ProgramFolder as the
    // look check shows.
    DeclCalcs::ProgramFolder = empty.Path().string();  // no Images folder there

    frmDiagram& f = Form<frmDiagram>();
    f.Show(ShowStyle::Modal);
    EXPECT_TRUE(f.Backdrop.Picture().IsEmpty());
    EXPECT_EQ(f.BackColor(), vbWhite);
    EXPECT_EQ(f.Label4.Caption(), kGolden[1].compartments[1]);
    // The window is closed before the page is printed, so the page is loaded on its own.
    f.cmdDiag_OK.Press();

    // The page is printed from its widget without ever being shown. It is unloaded before EndDoc,
    // and the ASSERT stops the test before reading a document that EndDoc did not report as
    // finished.
    Printer::Shared().PrintWidget(*Form<frmDiagPrt>().Window());
    Unload<frmDiagPrt>();
    ASSERT_TRUE(Printer::Shared().EndDoc());
    // 88584 ng/L is type 2's water figure (kGolden[1].compartments[1]), so the figures reached the
    // PDF without the picture.
    EXPECT_TRUE(Pdf::Text(pdf_).contains("88584 ng/L"));
}

class DiagramPageTest : public OutputTest {
protected:
    // What the print dialog does for its Diagram box.
    void PrintDiag()
    {
        Printer::Shared().PrintWidget(*Form<frmDiagPrt>().Window());
        Unload<frmDiagPrt>();
        ASSERT_TRUE(Printer::Shared().EndDoc());
    }
};

// Runs once with an identifier and once with an empty one. The page must load without being shown,
// and lblPrint always carries the "Simulation Id:  " line, so an empty id leaves the second line
// blank.
TEST_F(DiagramPageTest, ThePageAddsTheIdentifierAndTheDateAndIsNeverShown)
{
    Compute(2);
    for (const std::string id : {"Lake run 7", ""}) {
        DeclCalcs::SimID = id;
        const std::string date = Clock::DateText();
        frmDiagPrt& page = Form<frmDiagPrt>();
        EXPECT_FALSE(page.Visible());
        EXPECT_FALSE(page.Window()->isVisible());
        ExpectDiagramLook(page);
        EXPECT_EQ(page.lblPrint.Caption(), "Simulation Id:  \n" + id);
        const std::string dateLine = page.Label13.Caption();
        // An rfind from position 0 is a starts-with check. The time after the fixed prefix is not
        // compared because it moves, but the size check below requires that some text follows it.
        EXPECT_EQ(dateLine.rfind("Date:     " + date + "     Time:     ", 0), 0u) << dateLine;
        EXPECT_GT(dateLine.size(), ("Date:     " + date + "     Time:     ").size());
        EXPECT_EQ(page.Label13.GetAlignment(), Alignment::Right);
        EXPECT_TRUE(page.Label10.Transparent());
        Unload<frmDiagPrt>();
        FlushUnloaded();
    }
    // Loading the page for either identifier never showed any form modally.
    EXPECT_TRUE(TestSeam::ModalShown().empty());
}

TEST_F(DiagramPageTest, ThePrintedPageReadsBackAsTextWithEveryLabelInsideThePage)
{
    Compute(1);
    DeclCalcs::SimID = "Lake run 7";
    PrintDiag();

    ASSERT_EQ(Pdf::Pages(pdf_), 1);
    EXPECT_FALSE(Pdf::Fonts(pdf_).isEmpty()) << "the labels are text, not a picture of text";
    // simplified() folds line breaks and runs of blanks into single spaces, and each expected text
    // is simplified the same way. So "Simulation Id:  \nLake run 7" matches "Simulation Id: Lake
    // run 7", and "Date:     " plus the date matches "Date: " plus the date.
    const QString text = Pdf::Text(pdf_).simplified();
    const Golden& g = kGolden[0];
    std::vector<std::string> expected(g.compartments.begin(), g.compartments.end());
    for (const std::string s : {g.fugacity, "Test chemical in Test lake", "Partivo", "Simulation Id: Lake run 7"})
        expected.push_back(s);
    expected.push_back(DeclCalcs::VersionText);
    expected.push_back("Date: " + Clock::DateText());
    for (const std::string& e : expected)
        EXPECT_TRUE(text.contains(ToQString(e).simplified())) << e << "\n" << text.toStdString();

    // The page lies on the paper, the figures where the layout puts them: air above water,
    // water above sediment, soil left of water, the date line at the bottom right.
    WordsOnThePage();
    // Word boxes on page 1 grow downward, as the comparisons need: air above water means air.yMax
    // < water.yMin. The search texts are type 1 figures: 9.17E+05 ng/m³ for air, 54052 ng/L for
    // water, 992 ng/g for soil and 1985 ng/g for sediment.
    const Pdf::Word air = Pdf::Find(pdf_, 1, "9.17E+05");
    const Pdf::Word water = Pdf::Find(pdf_, 1, "54052");
    const Pdf::Word soil = Pdf::Find(pdf_, 1, "992");
    const Pdf::Word sediment = Pdf::Find(pdf_, 1, "1985");
    const Pdf::Word date = Pdf::Find(pdf_, 1, "Date:");
    EXPECT_LT(air.yMax, water.yMin);
    EXPECT_LT(water.yMax, sediment.yMin);
    EXPECT_LT(soil.xMax, water.xMin);
    // The date line lies below the sediment figure and to the right of the soil figure, which
    // places it at the bottom right.
    EXPECT_GT(date.yMin, sediment.yMax);
    EXPECT_GT(date.xMin, soil.xMax);
}

}  // namespace
