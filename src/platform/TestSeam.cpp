/*
 * Keeps the seam's queues and records in file-local state, shared by the test's calls and the
 * layer's Take calls. Each Take function first records what was asked, then pops the front of its
 * queue. When a queue is empty, each Take function handles it differently: a message box counts as
 * unanswered and returns 1, a save dialog is reported as a problem and cancelled, and a modal show
 * returns an empty script. Reset empties everything but leaves the active flag as it is.
 */
#include "platform/TestSeam.h"

#include <deque>
#include <utility>

namespace TestSeam {
namespace {

bool active = false;
std::deque<int> msgAnswers;
std::vector<AskedMsgBox> msgAsked;
int unanswered = 0;
std::deque<std::string> saveAnswers;
std::vector<AskedSave> saveAsked;
std::deque<std::pair<std::type_index, std::function<void()>>> scripts;
std::vector<std::string> modalShown;
std::vector<std::string> problems;

}  // namespace

void Activate(bool on) { active = on; }
bool Active() { return active; }

void Reset()
{
    msgAnswers.clear();
    msgAsked.clear();
    unanswered = 0;
    saveAnswers.clear();
    saveAsked.clear();
    scripts.clear();
    modalShown.clear();
    problems.clear();
}

void QueueMsgBoxAnswer(int answer) { msgAnswers.push_back(answer); }
const std::vector<AskedMsgBox>& MsgBoxes() { return msgAsked; }
void ClearMsgBoxes() { msgAsked.clear(); }
int UnansweredMsgBoxes() { return unanswered; }

void QueueSaveAnswer(const std::string& pathOrEmpty) { saveAnswers.push_back(pathOrEmpty); }
const std::vector<AskedSave>& SaveDialogs() { return saveAsked; }

void QueueModalScript(std::type_index form, std::function<void()> script)
{
    scripts.emplace_back(form, std::move(script));
}
const std::vector<std::string>& ModalShown() { return modalShown; }
const std::vector<std::string>& Problems() { return problems; }

int TakeMsgBoxAnswer(const AskedMsgBox& asked)
{
    msgAsked.push_back(asked);
    if (msgAnswers.empty()) {
        ++unanswered;
        // With nothing queued the box is answered 1, OK, and only counted.
        return 1;
    }
    const int answer = msgAnswers.front();
    msgAnswers.pop_front();
    return answer;
}

bool TakeSaveAnswer(const AskedSave& asked, std::string* path)
{
    saveAsked.push_back(asked);
    std::string answer;
    if (saveAnswers.empty()) {
        // The answer stays empty, so the dialog counts as cancelled.
        problems.push_back("save dialog \"" + asked.title + "\" shown with no answer queued");
    } else {
        answer = saveAnswers.front();
        saveAnswers.pop_front();
    }
    *path = answer;
    // A queued empty path also means cancel.
    return !answer.empty();
}

std::function<void()> TakeModalScript(std::type_index form, const std::string& formName)
{
    // The form is recorded before any check, so shows with no script or a mismatched script are
    // listed too.
    modalShown.push_back(formName);
    if (scripts.empty()) return {};
    // The mismatched script is not popped and stays at the front of the queue.
    if (scripts.front().first != form) {
        problems.push_back("the next modal script is not for " + formName);
        return {};
    }
    auto script = std::move(scripts.front().second);
    scripts.pop_front();
    return script;
}

void ReportProblem(const std::string& problem) { problems.push_back(problem); }

}  // namespace TestSeam
