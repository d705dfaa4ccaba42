// Snapshots of the input dialogs: each routine copies its dialog into Module1::PrevInputs when
// DeclCalcs::SaveForm is set, or back into the dialog when DeclCalcs::RestoreForm is set, and
// clears the flag it served. The caller sets the flag first.
#pragma once

namespace Module1 {

void SaveRestoreChem();
void SaveRestoreEmis();
void SaveRestoreEnv();

}  // namespace Module1
