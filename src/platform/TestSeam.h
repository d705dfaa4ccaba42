// The test seam: once activated, nothing the program shows can block. Message boxes and save
// dialogs take their answers from queues and record what they asked; a modal Show runs the
// script queued for that form (which works the form like a user and closes it) and returns,
// or, with no script queued, leaves the form up and returns at once so that the test can work
// it next. Only tests activate it; the program never does.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace TestSeam {

void Activate(bool on = true);
bool Active();
// Forgets every queued answer and script and everything recorded (it stays active).
void Reset();

// Message boxes, in the order asked.
struct AskedMsgBox {
    std::string text;
    int style = 0;
    std::string title;
};
void QueueMsgBoxAnswer(int answer);  // 1 OK, 2 Cancel
const std::vector<AskedMsgBox>& MsgBoxes();
void ClearMsgBoxes();
// Message boxes asked while no answer was queued (each was answered 1, OK).
int UnansweredMsgBoxes();

// Save dialogs: what each was set up with, and the queued answers (a path, or "" to cancel).
struct AskedSave {
    std::string title;
    std::string filter;
    int filterIndex = 0;
    std::string defaultExt;
    std::string initDir;
    std::string fileName;
    int flags = 0;
};
void QueueSaveAnswer(const std::string& pathOrEmpty);
const std::vector<AskedSave>& SaveDialogs();

// Modal display. Scripts run in the order queued, each for the form type it names; a script
// queued for another form than the one shown is reported in Problems() and not run.
void QueueModalScript(std::type_index form, std::function<void()> script);
const std::vector<std::string>& ModalShown();  // names of the forms shown modally, in order
const std::vector<std::string>& Problems();

// Used by the layer.
int TakeMsgBoxAnswer(const AskedMsgBox& asked);
bool TakeSaveAnswer(const AskedSave& asked, std::string* path);  // false: cancelled
std::function<void()> TakeModalScript(std::type_index form, const std::string& formName);
void ReportProblem(const std::string& problem);

}  // namespace TestSeam
