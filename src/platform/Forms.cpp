#include "platform/Forms.h"

#include "platform/Printer.h"
#include "platform/QtText.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <set>

// The window of a form. Escape and the close box go to the form, which decides what they do.
class FormWindow : public QDialog {
public:
    explicit FormWindow(FormBase* form) : form_(form) {}
    FormBase* form_;
    void AccessKey(int qtKey)
    {
        if (form_) form_->AccessKeyPressed(qtKey);
    }
    bool frameless_ = false;

protected:
    void reject() override
    {
        if (form_) form_->EscapePressed();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            if (form_) form_->EnterPressed();
            return;
        }
        QDialog::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (form_ && !form_->IsUnloaded()) form_->CloseBoxPressed();
    }
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        if (form_ && !form_->picture_.IsEmpty()) {
            QPainter p(this);
            form_->picture_.Draw(p, QRect(QPoint(0, 0), form_->picture_.Size()));
        }
        // A window without a title bar still shows its dialog edge, but a window printed as a
        // page is paper, not a dialog.
        if (!frameless_ || property(Printer::kPrintingAsPage).toBool()) return;
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

namespace {

using Registry = std::map<std::type_index, std::unique_ptr<FormBase>>;
// Kept for the whole run (never destroyed): forms may still be discarded while the program ends.
Registry& Loaded()
{
    static auto* registry = new Registry;
    return *registry;
}

FormBase* activeForm = nullptr;
bool programEnded = false;

// Holds a discarded form until control is back in the event loop that discarded it (or
// FlushUnloaded), so that a form can unload itself inside its own handler.
class Sweeper : public QObject {
public:
    explicit Sweeper(std::unique_ptr<FormBase> form) : form_(std::move(form)) { Pending().insert(this); }
    ~Sweeper() override { Pending().erase(this); }
    static std::set<Sweeper*>& Pending()
    {
        static auto* pending = new std::set<Sweeper*>;
        return *pending;
    }

private:
    std::unique_ptr<FormBase> form_;
};

// Puts one filter of the kind over every event of the program, once the application exists.
template <class Filter>
void InstallOnce()
{
    static Filter* filter = nullptr;
    if (filter || !QCoreApplication::instance()) return;
    filter = new Filter;
    QCoreApplication::instance()->installEventFilter(filter);
}

// Sees every key press of the program first: Alt with a letter or digit goes to the access keys
// of the form whose window has the focus, and no further (a text box would type the letter).
class AccessKeys : public QObject {
public:
    static void Install() { InstallOnce<AccessKeys>(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const int k = key->key();
        const bool letter = (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
        if (modifiers != Qt::AltModifier || !letter || !watched->isWidgetType()) return false;
        auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
        if (!window || !window->form_) return false;
        window->AccessKey(k);
        return true;
    }
};

// Hands the keyboard to a dialog of Qt's own (a message box, the file dialog, the questions the
// file dialog asks) when it opens, and back to the window and control that had it when it
// closes: without a window manager nobody else does, and the keys would go nowhere. The forms'
// own windows see to this themselves (FormBase::Show, Hide).
class ModalKeyboard : public QObject {
public:
    static void Install() { InstallOnce<ModalKeyboard>(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
        if (!watched->isWidgetType()) return false;
        auto* dialog = static_cast<QWidget*>(watched);
        if (!dialog->isWindow() || !dialog->isModal() || dynamic_cast<FormWindow*>(dialog)) return false;
        if (event->type() == QEvent::Show)
            Opened(dialog);
        else
            Closed(dialog);
        return false;
    }

private:
    struct Open {
        QPointer<QWidget> dialog, opener, focus;
    };
    std::vector<Open> open_;

    static bool WithoutWindowManagerHelp() { return QGuiApplication::platformName() != "offscreen"; }

    void Opened(QWidget* dialog)
    {
        // Shown before the windowing system has it: the active window is still the opener.
        QWidget* opener = QApplication::activeWindow();
        if (!opener || opener == dialog) opener = QApplication::activeModalWidget();
        if ((!opener || opener == dialog) && !open_.empty()) opener = open_.back().dialog;
        if (opener == dialog) opener = nullptr;
        open_.push_back({dialog, opener, opener ? opener->focusWidget() : nullptr});
        if (WithoutWindowManagerHelp()) dialog->activateWindow();
    }

    void Closed(QWidget* dialog)
    {
        auto at = std::find_if(open_.begin(), open_.end(), [dialog](const Open& o) { return o.dialog == dialog; });
        if (at == open_.end()) return;
        const Open closed = *at;
        open_.erase(at);
        std::erase_if(open_, [](const Open& o) { return !o.dialog; });
        QWidget* opener = closed.opener;
        if (!opener || !opener->isVisible()) return;
        opener->activateWindow();
        QWidget* focus = closed.focus;
        if (focus && focus->window() == opener && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
};

bool IsRegistered(const FormBase* form)
{
    for (const auto& entry : Loaded())
        if (entry.second.get() == form) return true;
    return false;
}

}  // namespace

void ActivateForm(FormBase* form)
{
    if (form == activeForm) return;
    activeForm = form;
    if (form && !form->unloaded_) form->Form_Activate();
}

void LoadRegistered(FormBase& form) { form.Form_Load(); }

namespace FormsDetail {

FormBase* Find(std::type_index type)
{
    auto it = Loaded().find(type);
    return it == Loaded().end() ? nullptr : it->second.get();
}

void Adopt(std::type_index type, std::unique_ptr<FormBase> form)
{
    FormBase& f = *form;
    Loaded()[type] = std::move(form);
    LoadRegistered(f);
}

}  // namespace FormsDetail

// ---- FormBase

FormBase::FormBase(std::string name, int width, int height)
    : name_(std::move(name)), window_(new FormWindow(this)), backColor_(vbButtonFace), width_(width), height_(height)
{
    AccessKeys::Install();
    ModalKeyboard::Install();
    window_->setFont(ToQFont(Font{}));
    window_->setAutoFillBackground(true);
    SetBackColor(backColor_);
    ApplyWindowFlags();
    ApplyGeometry();
}

FormBase::~FormBase()
{
    window_->form_ = nullptr;
    delete window_;
}

QWidget* FormBase::ContainerWidget() const { return window_; }
QWidget* FormBase::Window() const { return window_; }

void FormBase::SetBorderStyle(BorderStyle style)
{
    border_ = style;
    ApplyWindowFlags();
}

void FormBase::SetControlBox(bool hasControlBox)
{
    controlBox_ = hasControlBox;
    ApplyWindowFlags();
}

void FormBase::SetShowInTaskbar(bool show)
{
    showInTaskbar_ = show;
    ApplyWindowFlags();
}

void FormBase::SetCaption(const std::string& caption)
{
    const bool hadTitleBar = !caption_.empty();
    caption_ = caption;
    window_->setWindowTitle(ToQString(caption));
    if (hadTitleBar != !caption_.empty() && !window_->isVisible()) ApplyWindowFlags();
}

void FormBase::SetIcon(const Picture& icon)
{
    icon_ = icon;
    window_->setWindowIcon(icon.Icon());
}

void FormBase::SetPicture(const Picture& picture)
{
    picture_ = picture;
    window_->update();
}

void FormBase::SetBackColor(OleColor colour)
{
    backColor_ = colour;
    QPalette p = window_->palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    window_->setPalette(p);
}

void FormBase::SetTabOrder(const std::vector<Control*>& order)
{
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void FormBase::ApplyWindowFlags(bool hasOwner)
{
    Qt::WindowFlags flags;
    if (border_ == BorderStyle::Sizable) {
        flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                Qt::WindowCloseButtonHint;
    } else if (!controlBox_ && caption_.empty()) {
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    } else {
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    window_->frameless_ = flags.testFlag(Qt::FramelessWindowHint);
    // A dialog over another window stays out of the task bar anyway; one on its own is a start
    // window (no title bar) or a tool window.
    if (!showInTaskbar_ && !hasOwner && border_ == BorderStyle::FixedDialog)
        flags = (flags & ~Qt::WindowType_Mask) | (window_->frameless_ ? Qt::SplashScreen : Qt::Tool);
    if (window_->windowFlags() != flags) window_->setWindowFlags(flags);
}

void FormBase::ApplyGeometry()
{
    const QSize size(Screen::ToPixelsX(width_), Screen::ToPixelsY(height_));
    if (border_ == BorderStyle::FixedDialog) {
        window_->setFixedSize(size);
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (state_ == WindowState::Normal) window_->resize(size);
    }
    if (state_ == WindowState::Normal || !window_->isVisible())
        window_->move(Screen::ToPixelsX(left_), Screen::ToPixelsY(top_));
}

void FormBase::Move(int left, int top)
{
    left_ = left;
    top_ = top;
    ApplyGeometry();
}

void FormBase::CenterOnScreen() { Move((Screen::Width() - width_) / 2, (Screen::Height() - height_) / 2); }

void FormBase::SetWindowState(WindowState state)
{
    state_ = state;
    if (!window_->isVisible()) return;
    if (state == WindowState::Maximized)
        ShowMaximized();
    else
        window_->showNormal();
}

void FormBase::ShowMaximized()
{
    // Without a window manager nothing maximises a window, so it first takes the work area.
    if (!window_->isMaximized()) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) window_->setGeometry(screen->availableGeometry());
    }
    window_->show();
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
}

bool FormBase::Visible() const { return window_->isVisible(); }

void FormBase::Show(ShowStyle style)
{
    if (unloaded_) return;
    FormBase* caller = activeForm;
    const bool modal = style == ShowStyle::Modal;
    if (modal && modal_ && Visible()) return;
    if (modal) {
        if (Visible()) window_->hide();
        modal_ = true;
        window_->setWindowModality(Qt::ApplicationModal);
    }
    ApplyWindowFlags(caller && caller != this);
    ApplyGeometry();
    if (caller && caller != this) {
        window_->winId();
        if (QWindow* own = window_->windowHandle()) own->setTransientParent(caller->window_->windowHandle());
    }
    if (state_ == WindowState::Maximized)
        ShowMaximized();
    else
        window_->show();
    if (QGuiApplication::platformName() != "offscreen") {
        window_->raise();
        window_->activateWindow();
    }
    if (caller != this) previous_ = caller;
    ActivateForm(this);
    if (!modal) return;

    // A form unloaded while it is up may be deleted before this call returns (once events are
    // processed below the level it was unloaded at): after that, nothing of it is touched.
    const std::weak_ptr<int> alive = life_;
    if (TestSeam::Active()) {
        // No nested loop in tests: the queued script works the form, or the test does next.
        if (auto script = TestSeam::TakeModalScript(typeid(*this), name_)) {
            const std::string name = name_;
            script();
            if (!alive.expired() && !unloaded_ && Visible())
                TestSeam::ReportProblem(name + " is still shown after its script");
        }
        return;
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (!alive.expired()) modalLoop_ = nullptr;
}

void FormBase::Hide()
{
    if (!window_->isHidden()) window_->hide();
    if (modal_) {
        modal_ = false;
        window_->setWindowModality(Qt::NonModal);
    }
    if (modalLoop_) modalLoop_->exit();
    if (activeForm == this) {
        // The window that was active before this one was shown becomes active again.
        FormBase* back = previous_ && IsRegistered(previous_) && previous_->Visible() ? previous_ : nullptr;
        activeForm = nullptr;
        ActivateForm(back);
        // Hand the keyboard back to that window ourselves: without a window manager nobody else
        // does, and the focus set while the dialog was up would not reach the user.
        if (back && QGuiApplication::platformName() != "offscreen") back->window_->activateWindow();
    }
}

void FormBase::SetActive(Control* control)
{
    if (active_ == control) return;
    Control* old = active_;
    active_ = control;
    if (old) old->Fire(old->lostFocus_);
    if (active_ == control && control) control->Fire(control->gotFocus_);
}

void FormBase::EscapePressed()
{
    // The key runs the button's Click without moving the focus to it.
    if (cancel_ && !unloaded_ && cancel_->Usable()) cancel_->Click();
}

void FormBase::EnterPressed()
{
    if (unloaded_) return;
    // A focused button answers for itself; otherwise the default button, without the focus
    // moving to it. A window without a default button ignores the key.
    if (auto* focused = dynamic_cast<CommandButton*>(active_); focused && window_->focusWidget() == focused->Widget()) {
        focused->Press();
        return;
    }
    if (default_ && default_->Usable()) default_->Click();
}

void FormBase::CloseBoxPressed() { EscapePressed(); }

void FormBase::AccessKeyPressed(int qtKey)
{
    if (unloaded_) return;
    std::vector<Control*> usable;
    for (Control* c : controls_)
        if (c->AnswersAccessKey(qtKey) && c->Usable()) usable.push_back(c);
    if (usable.size() == 1) {
        usable[0]->AnswerAccessKey(qtKey);
    } else if (!usable.empty()) {
        auto at = std::find(usable.begin(), usable.end(), active_);
        (at == usable.end() || at + 1 == usable.end() ? usable.front() : *(at + 1))->SetFocus();
    }
}

void FormBase::SendKey(int qtKey, int modifiers)
{
    QWidget* target = active_ && active_->Widget()->isVisibleTo(window_) ? active_->Widget() : window_;
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(target, &press);
}

void FormBase::PressCloseBox() { window_->close(); }

void FormBase::Discard()
{
    unloaded_ = true;
    for (Timer* t : timers_) t->Stop();
    Hide();
    if (activeForm == this) activeForm = nullptr;
}

int ExecQtDialog(QDialog& dialog)
{
    ModalKeyboard::Install();
    // The question is asked with the normal pointer, and the caller's pointer comes back after.
    const bool hourglass = Screen::IsHourglass();
    Screen::DefaultPointer();
    const int result = dialog.exec();
    if (hourglass) Screen::Hourglass();
    return result;
}

// ---- lifetime

void Unload(FormBase& form)
{
    auto find = [&form] {
        return std::find_if(Loaded().begin(), Loaded().end(),
                            [&form](const auto& entry) { return entry.second.get() == &form; });
    };
    if (find() == Loaded().end() || form.unloading_) return;
    form.unloading_ = true;
    form.Form_Unload();
    auto it = find();
    if (it == Loaded().end()) return;
    std::unique_ptr<FormBase> owned = std::move(it->second);
    Loaded().erase(it);
    form.Discard();
    (new Sweeper(std::move(owned)))->deleteLater();
}

void UnloadAll()
{
    while (!Loaded().empty()) Unload(*Loaded().begin()->second);
}

std::vector<FormBase*> LoadedForms()
{
    std::vector<FormBase*> forms;
    for (const auto& entry : Loaded()) forms.push_back(entry.second.get());
    return forms;
}

void FlushUnloaded()
{
    while (!Sweeper::Pending().empty()) delete *Sweeper::Pending().begin();
}

void EndProgram()
{
    programEnded = true;
    UnloadAll();
    QCoreApplication::exit(0);
}

bool ProgramEnded() { return programEnded; }
