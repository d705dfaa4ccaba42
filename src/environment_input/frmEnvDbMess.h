// A message dialog of the environment database for an environment whose name is stored while
// its values differ: in the save layout (DBMode "SAVE") the user changes the stored environment
// or renames the entered one; in the delete layout (any other DBMode) removes it from the
// database or from the simulation only. Each choice sets DBMode and hands over to frmDbOpEnv.
// No path of the program opens it: Save goes to the record-differs dialog and Delete straight
// to frmDbOpEnv.
#pragma once

#include "platform/Forms.h"

class frmEnvDbMess : public FormBase {
public:
    frmEnvDbMess();

    Label Label1{*this, 0, 0, 7980, 255, "Database Message"};
    Frame Frame5{*this, 240, 360, 7455, 1215};
    Image Image1{Frame5, 240, 300, 480, 480};
    Label Label2{Frame5, 960, 180, 6375, 855};
    Frame Frame1{*this, 240, 1680, 7455, 855};
    Label Label3{Frame1, 240, 180, 6975, 555};
    Frame Frame2{*this, 240, 2640, 7455, 1935};
    Label Label5{Frame2, 240, 480, 6975, 735};
    Frame Frame4{*this, 240, 2640, 7455, 1935};
    Label Label6{Frame4, 240, 180, 6975, 735};
    Label Label7{Frame4, 720, 1260, 2055, 255, "New Environment Name"};
    TextBox Text1{Frame4, 2880, 1245, 3855, 285};
    Frame Frame3{*this, 240, 4680, 7455, 855};
    Label Label4{Frame3, 240, 180, 6975, 555};
    CommandButton cmdDBMess1{*this, 1200, 5880, 1095, 375};
    CommandButton cmdDBMess2{*this, 2520, 5880, 1095, 375, "&Rename"};
    CommandButton cmdDBMess3{*this, 2520, 5880, 1095, 375, "S&imulation"};
    CommandButton cmdDBMessCanc{*this, 3840, 5880, 1095, 375, "&Cancel"};
    CommandButton cmdDBOpHelp{*this, 5160, 5880, 1095, 375, "&Help"};

    void Search_envDB();

protected:
    void Form_Load() override;

private:
    bool SaveLayout() const;
    void RejectName(const std::string& text, const std::string& title);
    void HandOver(const std::string& mode);
    void cmdDBMess1_Click();
    void cmdDBMess2_Click();
    void cmdDBMessCanc_Click();
    void cmdDBOpHelp_Click();
};
