// The forms layer: windows over Qt Widgets with the lifetime and events the program's windows
// are written for. Controls: Controls.h. Message boxes: MsgBox.h. Pointer and screen: Screen.h.
// Save dialog: CommonDialog.h. Pictures: Picture.h, PictureBox.h. Tests: TestSeam.h.
//
// Declaring a form: a class named as the window, derived from FormBase, with its controls as
// members in container order (a frame before the controls inside it), each given its container
// and its place in twips (left, top, width, height; 15 twips per pixel at 96 dpi):
//
//     class frmEmis : public FormBase {
//     public:
//         frmEmis();
//         Label Label1{*this, 0, 0, 5055, 255, "Emissions"};
//         Frame Frame1{*this, 240, 480, 4455, 975};
//         TextBox txtEmission{Frame1, 2520, 360, 1575, 285};
//         CommandButton cmdEmOK{*this, 1560, 1680, 975, 375, "O&K"};
//         ControlArray<TextBox> txtVol;            // txtVol.Add(Frame1, ...) from 0; ControlArray<X> a{1} from 1
//     protected:
//         void Form_Load() override;
//     private:
//         void cmdEmOK_Click();
//     };
//
// The constructor (FormBase("frmEmis", width, height)) sets the remaining properties and wires
// the events: cmdEmOK.OnClick([this] { cmdEmOK_Click(); }). The constructor must not touch
// other forms or shared state; that belongs in Form_Load.
//
// Lifetime:
// - Form<frmEmis>() returns the loaded form, loading it when it is not loaded: the form is
//   built and its Form_Load runs inside that call, so the first statement that touches a form
//   or one of its controls loads it. Touching the form from inside its own Form_Load returns
//   the form being loaded.
// - Show() shows it modelessly; Show(ShowStyle::Modal) shows it modally and returns when the
//   form is hidden or unloaded. Hide() keeps it loaded with all its values.
// - Unload<frmEmis>() (or Unload(*this) from the form's own code) runs Form_Unload, hides the
//   form and discards it; the next Form<frmEmis>() loads a fresh one. A form may unload itself
//   inside its own handler: the object is deleted only once control is back in the event loop
//   (or at FlushUnloaded), but after Unload its code must not touch its own controls any more.
// - IsLoaded<frmEmis>() tells without loading.
//
// Keys and the close box: Enter clicks the focused button, or else the default button when it
// is usable; a form without a default button ignores Enter elsewhere than on a button. Escape
// clicks the cancel button when it is usable; a dialog without a cancel button ignores Escape.
// The close box of the title bar does what Escape does, unless the form overrides CloseBoxPressed.
// Access keys: Alt with the letter after "&" in a caption acts on the one usable control of the
// form that has it, whatever its font or however its caption wraps: a command button is
// pressed, an option button selected, a check box ticked or cleared. Disabled and hidden
// controls ignore it; when several usable controls share the letter, the focus moves to the
// next of them and nothing is pressed. Alt with a letter never reaches a text box.
//
// Tests: see TestSeam.h. WhenShownModal<frmEmis>([](frmEmis& f) { ... }) queues a script for
// the next modal Show of frmEmis; SendKey and PressCloseBox act as the keyboard and title bar.
#pragma once

#include "platform/Controls.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/TestSeam.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class QDialog;
class QEventLoop;
class FormWindow;

enum class ShowStyle { Modeless, Modal };
enum class BorderStyle {
    FixedDialog,  // fixed size; without caption and control box it has no title bar at all
    Sizable       // a main window with minimise, maximise and close boxes
};
enum class WindowState { Normal, Maximized };

class FormBase : public Container {
public:
    FormBase(std::string name, int width, int height);
    ~FormBase() override;
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;

    const std::string& Name() const { return name_; }
    QWidget* ContainerWidget() const override;
    FormBase& OwnerForm() override { return *this; }
    QWidget* Window() const;

    // Look of the window (set in the constructor).
    void SetBorderStyle(BorderStyle style);
    void SetControlBox(bool hasControlBox);
    // A window shown over no other window keeps out of the task bar only when told so.
    void SetShowInTaskbar(bool show);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetIcon(const Picture& icon);
    const Picture& Icon() const { return icon_; }
    // The background picture, drawn from the top-left corner at its own size under every
    // control (transparent labels let it show through).
    void SetPicture(const Picture& picture);
    const Picture& BackPicture() const { return picture_; }
    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor colour);
    // The focus order of the controls named, first to last.
    void SetTabOrder(const std::vector<Control*>& order);

    // Place and size in twips on the screen.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top);
    // left = (screen width - form width) / 2, top = (screen height - form height) / 2.
    void CenterOnScreen();
    WindowState GetWindowState() const { return state_; }
    void SetWindowState(WindowState state);

    void Show(ShowStyle style = ShowStyle::Modeless);
    void Hide();
    bool Visible() const;
    bool IsModal() const { return modal_; }
    bool IsUnloaded() const { return unloaded_; }

    // Every control of the form, in the order they were made (declaration order).
    const std::vector<Control*>& Controls() const { return controls_; }
    // The control that has (or last had) the focus in this form.
    Control* ActiveControl() const { return active_; }
    CommandButton* DefaultButton() const { return default_; }
    CommandButton* CancelButton() const { return cancel_; }

    // What the keyboard and the title bar's close box do (also for tests). Modifiers are
    // Qt::KeyboardModifiers as a number (Qt::AltModifier for an access key).
    void SendKey(int qtKey, int modifiers = 0);
    void PressCloseBox();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // The close box; by default it acts as Escape does.
    virtual void CloseBoxPressed();

private:
    friend class Control;
    friend class CommandButton;
    friend class Timer;
    friend class FormWindow;
    friend void Unload(FormBase& form);
    friend void LoadRegistered(FormBase& form);
    friend void ActivateForm(FormBase* form);

    void ApplyWindowFlags(bool hasOwner = false);
    void ApplyGeometry();
    void ShowMaximized();
    void SetActive(Control* control);
    void Discard();
    void EscapePressed();
    void EnterPressed();
    void AccessKeyPressed(int qtKey);

    std::string name_;
    FormWindow* window_;
    std::string caption_;
    Picture icon_;
    Picture picture_;
    OleColor backColor_;
    BorderStyle border_ = BorderStyle::FixedDialog;
    bool controlBox_ = false;
    bool showInTaskbar_ = true;
    WindowState state_ = WindowState::Normal;
    int left_ = 0, top_ = 0, width_, height_;
    bool modal_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    FormBase* previous_ = nullptr;  // the active form when this one was shown
    QEventLoop* modalLoop_ = nullptr;
    Control* active_ = nullptr;
    CommandButton* default_ = nullptr;
    CommandButton* cancel_ = nullptr;
    std::vector<Timer*> timers_;
    std::vector<Control*> controls_;  // in the order they were made
    std::shared_ptr<int> life_ = std::make_shared<int>();  // gone with the form, for Show to see
};

namespace FormsDetail {
FormBase* Find(std::type_index type);
// Registers a newly built form and runs its Form_Load.
void Adopt(std::type_index type, std::unique_ptr<FormBase> form);
}  // namespace FormsDetail

template <class T>
T& Form()
{
    if (FormBase* f = FormsDetail::Find(typeid(T))) return static_cast<T&>(*f);
    auto owned = std::make_unique<T>();
    T& form = *owned;
    FormsDetail::Adopt(typeid(T), std::move(owned));
    return form;
}

template <class T>
bool IsLoaded()
{
    return FormsDetail::Find(typeid(T)) != nullptr;
}

void Unload(FormBase& form);

template <class T>
void Unload()
{
    if (FormBase* f = FormsDetail::Find(typeid(T))) Unload(*f);
}

// Unloads every loaded form.
void UnloadAll();
// The loaded forms, in no particular order.
std::vector<FormBase*> LoadedForms();
// Deletes the unloaded forms now; only where no form code is running (end of program, tests).
void FlushUnloaded();

// Runs a dialog of Qt's own (a message box, the file dialog) modally with the normal pointer
// and returns its result; the keyboard goes to it, and back to the window and control that had
// it once it closes, also without a window manager.
int ExecQtDialog(QDialog& dialog);

// Ends the program: unloads every form and leaves the event loop.
void EndProgram();
bool ProgramEnded();

// Test seam: the script runs at the next modal Show of T, on the form being shown.
template <class T>
void WhenShownModal(std::function<void(T&)> script)
{
    TestSeam::QueueModalScript(typeid(T), [script] { script(Form<T>()); });
}
