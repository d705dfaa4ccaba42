// Shared start of the diagram and charts tests: a computed simulation of each chemical type on
// the program's start values, and the printer writing to a PDF file of the test's own.
#pragma once

#include "core/frmTestFixture.h"
#include "platform/PdfReadBack.h"
#include "platform/Printer.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

class OutputTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        DeclCalcs::InitVariables();
        ASSERT_TRUE(dir_.isValid());
        pdf_ = dir_.filePath("page.pdf");
        Printer::Shared().SetOutputFile(pdf_);
    }
    void TearDown() override
    {
        Printer::Shared().EndDoc();
        Printer::Shared().SetOutputFile("");
        WindowTest::TearDown();
    }

    // The fixture's type-2 chemical, or the same environment with a type-1 or type-3 chemical
    // (the expected texts of each were worked out by hand from these inputs), then Compute's
    // calculation.
    static void Compute(int chemType)
    {
        using namespace DeclCalcs;
        SetComputableSimulation();
        EnvName = "Test lake";
        if (chemType == 1) {
            ChemType = 1;
            MolMass = 128.2f;
            WatSol = 31.7f;
            VP = 10.4f;
            MP = 80.5f;
            LogKow = 3.35f;
        } else if (chemType == 3) {
            ChemType = 3;
            MolMass = 200;
            EmisKg = 50;
            Kwat_air = 2000;
            Ksoil_air = 5000;
            Ksed_air = 10000;
            Kpart_air = 30000;
            KFish_air = 20000;
            Kaer_air = 1e7f;
        }
        CalcDistribution();
    }

    // The words of the printed page, each checked to lie on the paper.
    std::vector<PdfReadBack::Word> WordsOnThePage() const
    {
        const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))")
                              .match(PdfReadBack::Run("pdfinfo", {pdf_}));
        EXPECT_TRUE(size.hasMatch());
        const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
        const auto words = PdfReadBack::Words(pdf_, 1);
        EXPECT_FALSE(words.empty());
        for (const PdfReadBack::Word& w : words) {
            EXPECT_GE(w.xMin, 0) << w.text.toStdString();
            EXPECT_GE(w.yMin, 0) << w.text.toStdString();
            EXPECT_LE(w.xMax, width) << w.text.toStdString();
            EXPECT_LE(w.yMax, height) << w.text.toStdString();
        }
        return words;
    }

    QTemporaryDir dir_;
    QString pdf_;
};
