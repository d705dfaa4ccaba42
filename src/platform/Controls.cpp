#include "platform/Controls.h"

#include "platform/Forms.h"
#include "platform/NameListModel.h"
#include "platform/QtText.h"
#include "platform/Screen.h"

#include "core/NameOrder.h"
#include "core/RecordSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

QColor ToQColor(OleColor colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case vbWindowBackground: return palette.color(QPalette::Base);
    case vbWindowText: return palette.color(QPalette::Text);
    case vbButtonFace: return palette.color(QPalette::Window);
    case vbButtonText: return palette.color(QPalette::ButtonText);
    default: break;
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QFont ToQFont(const Font& font)
{
    // The old sans face of the forms is drawn with Liberation Sans, which keeps its widths.
    static const QString sans = [] {
        if (QFontDatabase::families().contains("Liberation Sans")) return QString("Liberation Sans");
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont f(font.name == "MS Sans Serif" ? sans : ToQString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

Font BoldFont(double size)
{
    Font f;
    f.size = size;
    f.bold = true;
    return f;
}

namespace {

// Carries a control's connections and sees its focus arriving, whoever moved it.
class ControlHook : public QObject {
public:
    ControlHook(QWidget* widget, std::function<void()> focusIn) : QObject(widget), focusIn_(std::move(focusIn))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) focusIn_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> focusIn_;
};

QString WithoutMnemonics(const QString& caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// The caption as rich text with its access key underlined, for a caption drawn by a label, that
// breaks only at its blanks: a word joiner between two shown characters keeps "-->" whole.
QString UnderlinedMnemonic(const QString& caption)
{
    QString out;
    bool joinNext = false;
    for (int i = 0; i < caption.size(); ++i) {
        bool underlined = false;
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            underlined = caption[i] != '&';
        }
        const QChar c = caption[i];
        if (c.isSpace()) {
            joinNext = false;
        } else {
            if (joinNext) out += QChar(0x2060);
            joinNext = true;
        }
        const QString shown = QString(c).toHtmlEscaped();
        out += underlined ? "<u>" + shown + "</u>" : shown;
    }
    return out;
}

// Real key presses, so that Change comes from the same signal as a user's typing: one edit
// that empties the field, then one per character.
void TypeInto(QLineEdit* edit, const std::string& text)
{
    if (!edit->text().isEmpty()) {
        edit->selectAll();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &del);
    }
    for (const QChar c : ToQString(text)) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &key);
    }
}

// Qt's combo box reports an entry as activated not only when it is picked in the open list but
// also when editing ends on a text equal to an entry, and when arrow keys or the wheel step the
// closed box. Only the first is a pick: the others would load a stored record behind the user's
// back. The list reports a pick by closing itself and then activating the entry, in one step.
class PickingComboBox : public QComboBox {
public:
    // True from the moment the open list closes until control returns to the event loop.
    bool ListJustClosed() const { return listJustClosed_; }

    // The open list shows the entry the edit field holds, if one holds it exactly.
    void showPopup() override
    {
        QComboBox::showPopup();
        if (!isEditable()) return;
        const int shown = findText(currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (shown >= 0) view()->setCurrentIndex(model()->index(shown, 0));
    }

    void hidePopup() override
    {
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (!wasOpen) return;
        listJustClosed_ = true;
        QTimer::singleShot(0, this, [this] { listJustClosed_ = false; });
    }

protected:
    // Stepping keys open the list, so that a pick by keyboard is made there and seen.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (plain) { showPopup(); return; }
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (plain && !isEditable()) { showPopup(); return; }
            break;
        default:
            break;
        }
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    bool listJustClosed_ = false;
};

}  // namespace

// ---- Control

Control::Control(Container& parent, QWidget* widget, int left, int top, int width, int height, OleColor backColor,
                 OleColor foreColor)
    : form_(&parent.OwnerForm()),
      widget_(widget),
      left_(left),
      top_(top),
      width_(width),
      height_(height),
      backColor_(backColor),
      foreColor_(foreColor)
{
    widget_->setParent(parent.ContainerWidget());
    form_->controls_.push_back(this);
    hook_ = new ControlHook(widget_, [this] { FocusEntered(); });
    widget_->setFont(ToQFont(font_));
    widget_->setGeometry(Screen::ToPixelsX(left), Screen::ToPixelsY(top), Screen::ToPixelsX(width),
                         Screen::ToPixelsY(height));
    widget_->setVisible(true);
}

Control::~Control()
{
    std::erase(form_->controls_, this);
    if (form_->active_ == this) form_->active_ = nullptr;
    if (form_->default_ == this) form_->default_ = nullptr;
    if (form_->cancel_ == this) form_->cancel_ = nullptr;
    delete hook_.data();
}

void Control::Move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(Screen::ToPixelsX(left), Screen::ToPixelsY(top), Screen::ToPixelsX(width),
                         Screen::ToPixelsY(height));
    Relayout();
}

void Control::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void Control::SetVisible(bool visible)
{
    visible_ = visible;
    widget_->setVisible(visible);
}

bool Control::Usable() const
{
    return enabled_ && visible_ && !form_->IsUnloaded() && form_->Visible() && widget_->isEnabled() &&
           widget_->isVisibleTo(widget_->window());
}

void Control::SetFocus()
{
    if (form_->IsUnloaded() || !enabled_ || !visible_ || !widget_->isEnabled() ||
        !widget_->isVisibleTo(widget_->window()))
        return;
    widget_->setFocus(Qt::OtherFocusReason);
    form_->SetActive(this);
}

bool Control::HasFocus() const { return form_->active_ == this; }

void Control::FocusEntered()
{
    if (!form_->IsUnloaded()) form_->SetActive(this);
}

void Control::SetBackColor(OleColor colour)
{
    backColor_ = colour;
    ApplyColours();
}

void Control::SetForeColor(OleColor colour)
{
    foreColor_ = colour;
    ApplyColours();
}

void Control::SetFont(const Font& font)
{
    font_ = font;
    widget_->setFont(ToQFont(font));
    Relayout();
}

void Control::ApplyColours()
{
    // Edit fields draw on the base colour, everything else on the window colour.
    // A disabled control takes the platform's disabled colours for its text, and an edit field
    // also for its background, whatever colours it was given; a control's own background
    // (a title strip's) stays.
    const bool editField = qobject_cast<QLineEdit*>(widget_) || qobject_cast<QComboBox*>(widget_);
    const QPalette system = QApplication::palette();
    QPalette p = widget_->palette();
    auto set = [&p, &system](QPalette::ColorRole role, OleColor colour, bool greyedWhenDisabled) {
        const QColor own = ToQColor(colour);
        p.setColor(QPalette::Active, role, own);
        p.setColor(QPalette::Inactive, role, own);
        p.setColor(QPalette::Disabled, role, greyedWhenDisabled ? system.color(QPalette::Disabled, role) : own);
    };
    set(editField ? QPalette::Base : QPalette::Window, backColor_, editField);
    set(editField ? QPalette::Text : QPalette::WindowText, foreColor_, true);
    widget_->setPalette(p);
}

void Control::Fire(const std::function<void()>& handler) const
{
    if (handler && !form_->IsUnloaded()) handler();
}

// ---- CommandButton

CommandButton::CommandButton(Container& parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, new QPushButton, left, top, width, height, vbButtonFace, vbButtonText),
      button_(static_cast<QPushButton*>(Widget()))
{
    // Only a button made the default answers Enter from elsewhere in the window (the form sees
    // to Enter, see FormBase): Qt would make the first button of a dialog the default itself.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, Hook(), [this] { Click(); });
    SetCaption(caption);
}

void CommandButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Relayout();
}

void CommandButton::Relayout()
{
    // A caption wider than the button wraps onto more lines, as the forms were drawn for.
    const QString text = ToQString(caption_);
    const QString plain = WithoutMnemonics(text);
    const int room = button_->width() - 8;
    const bool wrap = !plain.isEmpty() && QFontMetrics(button_->font()).horizontalAdvance(plain) > room;
    // The form answers the access key (FormBase), so the button takes no shortcut of its own:
    // Qt's would click it a second time, later.
    if (!wrap) {
        if (wrapped_) wrapped_->hide();
        button_->setText(text);
        button_->setShortcut(QKeySequence());
        return;
    }
    if (!wrapped_) {
        wrapped_ = new QLabel(button_);
        wrapped_->setAttribute(Qt::WA_TransparentForMouseEvents);
        wrapped_->setAlignment(Qt::AlignCenter);
        wrapped_->setWordWrap(true);
        wrapped_->setTextFormat(Qt::RichText);
    }
    button_->setText(QString());
    button_->setShortcut(QKeySequence());
    wrapped_->setText(UnderlinedMnemonic(text));
    wrapped_->setFont(button_->font());
    wrapped_->setGeometry(button_->rect().adjusted(3, 3, -3, -3));
    wrapped_->show();
}

void CommandButton::SetDefault(bool isDefault)
{
    button_->setDefault(isDefault);
    FormBase& form = Parent();
    if (isDefault)
        form.default_ = this;
    else if (form.default_ == this)
        form.default_ = nullptr;
}

void CommandButton::SetCancel(bool isCancel)
{
    FormBase& form = Parent();
    if (isCancel)
        form.cancel_ = this;
    else if (form.cancel_ == this)
        form.cancel_ = nullptr;
}

int CommandButton::AccessKey() const { return AccessKeyOf(caption_); }

bool CommandButton::Press()
{
    if (!Usable()) return false;
    SetFocus();
    Click();
    return true;
}

// ---- Label

Label::Label(Container& parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, new QLabel, left, top, width, height, vbButtonFace, vbButtonText),
      label_(static_cast<QLabel*>(Widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    SetAlignment(Alignment::Left);
    ApplyColours();
    SetCaption(caption);
}

void Label::SetCaption(const std::string& caption)
{
    caption_ = caption;
    label_->setText(DisplayText(caption));
    Relayout();
}

void Label::SetAlignment(Alignment alignment)
{
    alignment_ = alignment;
    const Qt::Alignment h = alignment == Alignment::Center  ? Qt::AlignHCenter
                            : alignment == Alignment::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignTop);
    Relayout();
}

void Label::Relayout()
{
    // The fonts drawn here run a little wider than those the forms were laid out with.
    QRect r(Screen::ToPixelsX(Left()), Screen::ToPixelsY(Top()), Screen::ToPixelsX(Width()),
            Screen::ToPixelsY(Height()));
    QWidget* parent = label_->parentWidget();
    if (parent && label_->heightForWidth(r.width()) > r.height()) {
        const QFontMetrics metrics(label_->font());
        int widest = 0;
        for (const QString& line : label_->text().split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line) + 2);
        const int extra = widest - r.width();
        if (extra > 0) {
            if (alignment_ == Alignment::Center)
                r.adjust(-extra / 2, 0, extra - extra / 2, 0);
            else if (alignment_ == Alignment::Right)
                r.setLeft(r.left() - extra);
            else
                r.setRight(r.right() + extra);
            r.setLeft(std::max(r.left(), 0));
            r.setRight(std::min(r.right(), parent->width() - 1));
        }
    }
    label_->setGeometry(r);
}

void Label::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    ApplyColours();
}

std::string Label::ShownText() const { return ToStdString(label_->text()); }

void Label::ApplyColours()
{
    Control::ApplyColours();
    // A label of the form's own colour lets its container show through, whatever shade the
    // style gives a frame's inside.
    label_->setAutoFillBackground(!transparent_ && BackColor() != vbButtonFace);
}

// ---- TextBox

TextBox::TextBox(Container& parent, int left, int top, int width, int height, const std::string& text)
    : Control(parent, new QLineEdit, left, top, width, height, vbWindowBackground, vbWindowText),
      edit_(static_cast<QLineEdit*>(Widget()))
{
    edit_->setText(ToQString(text));
    QObject::connect(edit_, &QLineEdit::textEdited, Hook(), [this] { Fire(change_); });
    ApplyColours();
}

std::string TextBox::Text() const { return ToStdString(edit_->text()); }

void TextBox::SetText(const std::string& text)
{
    edit_->setText(ToQString(text));
    Fire(change_);
}

int TextBox::SelStart() const { return edit_->cursorPosition(); }
void TextBox::SetSelStart(int position) { edit_->setCursorPosition(position); }

void TextBox::Type(const std::string& text) { TypeInto(edit_, text); }

// ---- Frame

Frame::Frame(Container& parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, new QGroupBox, left, top, width, height, vbButtonFace, vbButtonText),
      box_(static_cast<QGroupBox*>(Widget()))
{
    ApplyColours();
    SetCaption(caption);
}

void Frame::SetCaption(const std::string& caption)
{
    caption_ = caption;
    box_->setTitle(ToQString(caption));
}

QWidget* Frame::ContainerWidget() const { return box_; }

// ---- Image

Image::Image(Container& parent, int left, int top, int width, int height)
    : Control(parent, new QLabel, left, top, width, height, vbButtonFace, vbButtonText),
      label_(static_cast<QLabel*>(Widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetPicture(const ::Picture& picture)
{
    picture_ = picture;
    FitPicture();
}

void Image::SetStretch(bool stretch)
{
    stretch_ = stretch;
    FitPicture();
}

void Image::FitPicture()
{
    // Not stretched, the control takes the picture's own size, as an 800 x 600 drawing needs
    // 800 x 600 pixels whatever box the form gave it.
    if (!stretch_ && !picture_.IsEmpty())
        Move(Left(), Top(), picture_.Width(), picture_.Height());
    else
        Relayout();
}

void Image::Relayout()
{
    if (picture_.IsEmpty()) {
        label_->clear();
        return;
    }
    label_->setPixmap(picture_.Pixmap(stretch_ ? label_->size() : picture_.Size()));
}

// ---- OptionButton

OptionButton::OptionButton(Container& parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, new QRadioButton, left, top, width, height, vbButtonFace, vbButtonText),
      radio_(static_cast<QRadioButton*>(Widget()))
{
    QObject::connect(radio_, &QRadioButton::toggled, Hook(), [this](bool checked) {
        if (checked && !fromCode_) Fire(click_);
    });
    ApplyColours();
    SetCaption(caption);
}

void OptionButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    radio_->setText(ToQString(caption));
    radio_->setShortcut(QKeySequence());  // the form answers the access key
}

int OptionButton::AccessKey() const { return AccessKeyOf(caption_); }

void OptionButton::AccessKeyPressed()
{
    // As a user's click: focus, then the selection with its Click.
    SetFocus();
    radio_->click();
}

bool OptionButton::Value() const { return radio_->isChecked(); }

void OptionButton::SetValue(bool selected)
{
    fromCode_ = true;
    if (selected) {
        radio_->setChecked(true);
    } else {
        // An exclusive group refuses to unselect its selected button.
        radio_->setAutoExclusive(false);
        radio_->setChecked(false);
        radio_->setAutoExclusive(true);
    }
    fromCode_ = false;
    if (selected) Fire(click_);
}

// ---- CheckBox

CheckBox::CheckBox(Container& parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, new QCheckBox, left, top, width, height, vbButtonFace, vbButtonText),
      check_(static_cast<QCheckBox*>(Widget()))
{
    QObject::connect(check_, &QCheckBox::toggled, Hook(), [this] { Fire(click_); });
    ApplyColours();
    SetCaption(caption);
}

void CheckBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    check_->setText(ToQString(caption));
    check_->setShortcut(QKeySequence());  // the form answers the access key
}

int CheckBox::AccessKey() const { return AccessKeyOf(caption_); }

void CheckBox::AccessKeyPressed()
{
    SetFocus();
    check_->click();
}

int CheckBox::Value() const { return check_->isChecked() ? vbChecked : vbUnchecked; }

void CheckBox::SetValue(int value) { check_->setChecked(value == vbChecked); }

// ---- ComboBox

ComboBox::ComboBox(Container& parent, int left, int top, int width, int height, Style style, bool sorted)
    : Control(parent, new PickingComboBox, left, top, width, height, vbWindowBackground, vbWindowText),
      combo_(static_cast<QComboBox*>(Widget())),
      model_(new NameListModel(combo_)),
      sorted_(sorted)
{
    // A plain list of strings: a hundred thousand names fill it in one step.
    combo_->setModel(model_);
    combo_->setEditable(style == Editable);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(8);
    if (style == Editable) {
        // No completion: the edit field holds exactly what was typed.
        combo_->setCompleter(nullptr);
        // textEdited comes from typing only; a pick sets the text without it.
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, Hook(), [this] { Fire(change_); });
    }
    QObject::connect(combo_, &QComboBox::activated, Hook(), [this] {
        if (static_cast<PickingComboBox*>(combo_)->ListJustClosed()) Fire(click_);
    });
    ApplyColours();
}

std::string ComboBox::Text() const { return ToStdString(combo_->currentText()); }

void ComboBox::SetText(const std::string& text)
{
    if (!combo_->isEditable()) {
        combo_->setCurrentIndex(combo_->findText(ToQString(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
        return;
    }
    combo_->setEditText(ToQString(text));
    Fire(change_);
}

void ComboBox::AddItem(const std::string& item)
{
    const QString entry = ToQString(item);
    int at = combo_->count();
    if (sorted_) {
        // The list is in name order already: the new name goes before the first that follows it.
        const std::string key = NameOrder::SortKey(item);
        int low = 0;
        int high = combo_->count();
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (key < NameOrder::SortKey(ToStdString(combo_->itemText(mid)))) high = mid;
            else low = mid + 1;
        }
        at = low;
    }
    // Adding to the list never changes what the box shows.
    const int shown = combo_->currentIndex();
    const QString text = combo_->currentText();
    combo_->insertItem(at, entry);
    if (shown < 0) combo_->setCurrentIndex(-1);
    if (combo_->isEditable()) combo_->setEditText(text);
}

void ComboBox::SetList(NameList names)
{
    std::vector<uint32_t> order;
    if (sorted_) order = NameOrder::Sorted(names);
    const QString text = combo_->currentText();
    model_->SetNames(std::move(names), std::move(order));
    combo_->setCurrentIndex(-1);
    if (combo_->isEditable()) combo_->setEditText(text);
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= combo_->count()) return;
    const QString text = combo_->currentText();
    combo_->removeItem(index);
    if (combo_->isEditable()) combo_->setEditText(text);
}

void ComboBox::Clear()
{
    const QString text = combo_->currentText();
    combo_->clear();
    if (combo_->isEditable()) combo_->setEditText(text);
}

int ComboBox::ListCount() const { return combo_->count(); }

std::string ComboBox::List(int index) const { return ToStdString(combo_->itemText(index)); }

int ComboBox::ListIndex() const
{
    if (!combo_->isEditable()) return combo_->currentIndex();
    const int current = combo_->currentIndex();
    if (current >= 0 && combo_->itemText(current) == combo_->currentText()) return current;
    return combo_->findText(combo_->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

void ComboBox::SetListIndex(int index)
{
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
    if (index < 0 && combo_->isEditable()) combo_->setEditText(QString());
    Fire(click_);
}

void ComboBox::Type(const std::string& text)
{
    if (combo_->isEditable()) TypeInto(combo_->lineEdit(), text);
}

void ComboBox::Pick(int index)
{
    // As a user picks: open the list, move to the entry and press Return in the list, which
    // closes it and activates the entry (the list answers Return before it becomes a key press).
    if (index < 0 || index >= combo_->count()) return;
    combo_->showPopup();
    QAbstractItemView* list = combo_->view();
    list->setCurrentIndex(model_->index(index));
    QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &enter);
    if (list->isVisible()) combo_->hidePopup();
}

// ---- Timer

Timer::Timer(Container& parent, int interval, bool enabled)
    : form_(&parent.OwnerForm()), timer_(new QTimer), interval_(interval), enabled_(enabled)
{
    // Never early: a coarse timer may fire up to 5 % before its interval.
    timer_->setTimerType(Qt::PreciseTimer);
    form_->timers_.push_back(this);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Fire(); });
    Restart();
}

Timer::~Timer()
{
    std::erase(form_->timers_, this);
    delete timer_;
}

void Timer::SetInterval(int interval)
{
    interval_ = interval;
    Restart();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

void Timer::Fire()
{
    if (handler_ && !form_->IsUnloaded()) handler_();
}

void Timer::Stop() { timer_->stop(); }

void Timer::Restart()
{
    if (enabled_ && interval_ > 0 && !form_->IsUnloaded())
        timer_->start(interval_);
    else
        timer_->stop();
}
