// The confirmation of an operation on the chemical database: it shows the chemical concerned, and
// its OK performs the operation that DBMode names, rebuilds the chemical dialog's list and closes.
#pragma once

#include "chemical_input/ChemTable.h"
#include "platform/Forms.h"

class frmDbOpChem : public FormBase {
public:
    frmDbOpChem();

    Label Label3{*this, 0, 0, 8460, 255};
    Image Image1{*this, 360, 480, 480, 480};
    Label Label1{*this, 1080, 330, 7020, 495};
    Label Label2{*this, 1080, 870, 7020, 495};
    Label lblChemName1{*this, 360, 1440, 1455, 255, "Chemical Name"};
    Label lblChemName{*this, 1920, 1440, 6180, 255};

    Frame Frame5{*this, 240, 1920, 3495, 2655};
    Label Label6{Frame5, 240, 480, 1815, 255, "Type of Chemical "};
    Label lblChemType{Frame5, 2160, 480, 1095, 255};
    Label Label20{Frame5, 240, 1080, 1815, 255, "Molar Mass  (g/mol)"};
    Label lblMolMass{Frame5, 2160, 1080, 1095, 255};
    Label Label22{Frame5, 240, 1680, 1815, 255};
    Label lblDataTemp{Frame5, 2160, 1680, 1095, 255};

    Frame Frame2{*this, 3960, 1920, 4215, 2655, "Data for Type 1"};
    Label Label11{Frame2, 240, 480, 2535, 255};
    Label Label13{Frame2, 240, 960, 2535, 255, "Vapour Pressure (Pa) "};
    Label Label18{Frame2, 240, 1440, 2535, 255};
    Label Label15{Frame2, 240, 1920, 2535, 255, "Log Kow"};
    ControlArray<Label> lblType1Data;

    Frame Frame3{*this, 3960, 1920, 4215, 2655, "Partition Coefficients for Type 2"};
    Label Label24{Frame3, 240, 360, 2535, 255, "Air-Water (dimensionless)"};
    Label Label26{Frame3, 240, 720, 2535, 255, "Soil-Water  (L/kg)"};
    Label Label28{Frame3, 240, 1080, 2535, 255, "Sediment-Water  (L/kg)"};
    Label Label30{Frame3, 240, 1440, 2535, 255, "Suspended Particles-Water  (L/kg)"};
    Label Label32{Frame3, 240, 1800, 2535, 255, "Fish-Water  (L/kg)"};
    Label Label34{Frame3, 240, 2160, 2535, 255, "Aerosol-Water (dimensionless)"};
    ControlArray<Label> lblType2Data;

    Frame Frame4{*this, 3960, 1920, 4215, 2655, "Partition Coefficients for Type 3"};
    Label Label40{Frame4, 240, 360, 2535, 255, "Water-Air"};
    Label Label42{Frame4, 240, 660, 2535, 255, "Soil-Air"};
    Label Label44{Frame4, 240, 960, 2535, 255, "Sediment-Air"};
    Label Label46{Frame4, 240, 1260, 2535, 255, "Suspended Particles-Air"};
    Label Label48{Frame4, 240, 1560, 2535, 255, "Fish-Air"};
    Label Label50{Frame4, 240, 1860, 2535, 255, "Aerosol-Air"};
    Label Label5{Frame4, 240, 2220, 3735, 255, "Note that all amounts are dimensionless."};
    ControlArray<Label> lblType3Data;

    CommandButton cmdDB_OK{*this, 5160, 4800, 975, 375};
    CommandButton cmdDB_Canc{*this, 6240, 4800, 975, 375, "&Cancel"};
    CommandButton cmdDB_Help{*this, 7320, 4800, 975, 375, "&Help"};

    // Writes the labels into the row being added or edited and stores it; false when the table
    // refused it (nothing is then stored).
    bool UpdateRecord();
    void Search_DB();
    void SetFrames();
    void SetFrames_DEL();
    void UpdateChemProp();

    // The record the labels show.
    ChemRecord ShownRecord() const;

protected:
    void Form_Load() override;

private:
    // The record into the labels, with the frame of its type shown (none changes for another type).
    void ShowRecord(const ChemRecord& r);
    // The pending operation on the table; false, with the table as it was, when it was refused.
    bool PerformOperation();
    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();
};
