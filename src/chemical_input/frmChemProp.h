// Step 2: the chemical of the simulation, picked from the chemical database or typed as one of the
// three chemical types; also where stored chemicals are saved and deleted.
#pragma once

#include "chemical_input/ChemEntry.h"
#include "platform/DataControl.h"
#include "platform/Forms.h"

class frmChemProp : public FormBase {
public:
    frmChemProp();

    Label Label1{*this, 0, 0, 8430, 255, "Chemical Properties"};
    Label Label2{*this, 360, 480, 1455, 255, "Chemical Name"};
    ComboBox cbochemname{*this, 1680, 480, 3375, 315, ComboBox::Editable, true};
    CommandButton cmdNewChem{*this, 6720, 480, 1455, 375, "&New Chemical"};

    Frame frameChemType{*this, 240, 960, 3495, 735};
    Label Label3{frameChemType, 240, 285, 1095, 255, "Chemical Type"};
    Label lblChemType{frameChemType, 1440, 285, 495, 255};
    ControlArray<OptionButton> OptChemType;

    Frame Frame2{*this, 240, 1920, 3495, 1455};
    Label Label6{Frame2, 240, 360, 1815, 255, "Molar Mass (g/mol)"};
    TextBox txtMolMass{Frame2, 2160, 360, 975, 285};
    Label Label7{Frame2, 240, 840, 1815, 255, "Temperature"};
    TextBox txtDataTemp{Frame2, 2160, 840, 975, 285};

    Frame FrameType1{*this, 3960, 960, 4215, 3015, "Data for Type 1"};
    Label Label8{FrameType1, 240, 360, 2535, 255, "Wat Sol"};
    Label Label9{FrameType1, 240, 720, 2535, 255, "Vapour Pressure (Pa)"};
    Label lblVPmessage{FrameType1, 240, 1080, 3735, 735};
    Label Label26{FrameType1, 240, 1920, 2535, 255, "melt point"};
    Label Label10{FrameType1, 240, 2520, 2535, 255, "Log Kow"};
    ControlArray<TextBox> txtType1Data;

    Frame FrameType2{*this, 3960, 960, 4215, 3015, "Partition Coefficients for Type 2"};
    Label Label12{FrameType2, 240, 480, 2535, 255, "Air-Water (dimensionless)"};
    Label Label13{FrameType2, 240, 840, 2535, 255, "Soil-Water  (L/kg)"};
    Label Label14{FrameType2, 240, 1200, 2535, 255, "Sediment-Water  (L/kg)"};
    Label Label15{FrameType2, 240, 1560, 2535, 255, "Suspended Particles-Water  (L/kg)"};
    Label Label16{FrameType2, 240, 1920, 2535, 255, "Fish-Water  (L/kg)"};
    Label Label17{FrameType2, 240, 2280, 2535, 255, "Aerosol-Water (dimensionless)"};
    ControlArray<TextBox> txtType2Data;

    Frame FrameType3{*this, 3960, 960, 4215, 3015, "Partition Coefficients for Type 3"};
    Label Label18{FrameType3, 480, 480, 1095, 255, "Water-Air"};
    Label Label19{FrameType3, 480, 840, 1095, 255, "Soil-Air"};
    Label Label20{FrameType3, 480, 1200, 1095, 255, "Sediment-Air"};
    Label Label21{FrameType3, 480, 1560, 1935, 255, "Suspended Particles-Air"};
    Label Label22{FrameType3, 480, 1920, 1095, 255, "Fish-Air"};
    Label Label23{FrameType3, 480, 2280, 1095, 255, "Aerosol-Air"};
    Label Label25{FrameType3, 555, 2640, 3135, 255, "Note that all amounts are dimensionless."};
    ControlArray<TextBox> txtType3Data;

    Frame frDatabase{*this, 240, 3600, 3495, 975, "Database Operations"};
    CommandButton cmdSave{frDatabase, 480, 360, 1095, 375, "&Save"};
    CommandButton cmdDBDel{frDatabase, 2040, 360, 1095, 375, "&Delete"};

    CommandButton cmdCPOK{*this, 4440, 4200, 1095, 375, "O&K"};
    CommandButton cdmCPCanc{*this, 5760, 4200, 1095, 375, "&Cancel"};
    CommandButton cmdCPHelp{*this, 7080, 4200, 1095, 375, "&Help"};

    // The dialog's channel to table "Chemicals".
    DataControl dBChemData;

    // The dialog's own flags.
    bool ErrFound = false;
    bool SameAsDB = false;

    void AssignVar();
    void ErrCheck();
    void CompareFields();
    void Search_DB();
    void SetFormValues();

    // The boxes as plain texts, for the rules that work without the window.
    ChemEntry::Entry Entry() const;
    // The box a rule names.
    Control& BoxControl(ChemEntry::BoxRef where);
    // The chemical variables as they were when the dialog was opened.
    const ChemEntry::Variables& OpeningVariables() const { return opening_; }
    // Shows the frame of one type (1 to 3) and hides the other two; any other type changes none.
    void ShowTypeFrame(float type);

protected:
    void Form_Load() override;

private:
    void ClearChemForm();
    void RangeCheckChem();
    void ShowSimChem();
    void FillNameList();
    void Reject(const ChemEntry::Failure& failure);
    void ApplyCheck(const ChemEntry::Outcome& outcome);
    // AssignVar, then Search_DB and, for a stored name, CompareFields as one operation of the
    // record set. False when they could not read what they needed (the record set has told why,
    // once): the command then stops, and the chemical variables are put back to `before`.
    bool AssignAndLookUp(const ChemEntry::Variables& before);
    // After the lookup: the name is not stored, or CompareFields found a difference.
    bool DiffersFromDatabase() const;
    void AcceptIntoSimulation();

    void cbochemname_Change();
    void cbochemname_Click();
    void OptChemType_Click(int index);
    void cmdCPOK_Click();
    void cmdSave_Click();
    void cmdDBDel_Click();
    void cmdNewChem_Click();
    void cdmCPCanc_Click();
    void cmdCPHelp_Click();

    ChemEntry::Variables opening_;
};
