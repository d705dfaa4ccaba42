// The controls of the forms layer (see Forms.h for how a form declares and wires them).
//
// Every control is a member object of its form, placed in twips relative to its container (the
// form or a Frame) and drawn by a Qt widget that the form's window owns. Properties are
// Get/Set pairs named as the controls' properties (Caption/SetCaption, Text/SetText, Enabled/
// SetEnabled ...). An event handler is a std::function set with OnClick, OnChange, OnLostFocus,
// OnTimer; a handler runs synchronously inside the statement that raised it, and never after its
// form was unloaded.
//
// Events raised by code, as the windows rely on them:
// - TextBox::SetText and ComboBox::SetText run Change every time, also when the new text equals
//   the old one: a dialog that sets its name box to show a record gets the record shown even
//   when the box already held that name. Typing runs Change once per edit.
// - A pick from a combo box's list (mouse or keys) runs Click only, once; its edit text changes
//   without Change. ComboBox::SetListIndex runs Click as a pick does.
// - OptionButton::SetValue(true) runs Click, also when the button was already selected; a user
//   selecting a button runs Click once. Unselecting runs nothing.
// - CheckBox::SetValue runs Click when the value changes, as a user's click does.
// - CommandButton::Click runs the Click handler as code calling it; Press does what a user's
//   click does (nothing while the button is disabled, hidden or inside a disabled frame).
// - Enabled and Visible are each control's own property; a disabled or hidden Frame takes its
//   children with it without changing theirs.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Picture.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QObject;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QRadioButton;
class QCheckBox;
class QComboBox;
class QTimer;
class QFont;
class QColor;
class FormBase;
class NameList;
class NameListModel;

// Colours as &HBBGGRR (red in the low byte); the high values name the system colours.
using OleColor = std::uint32_t;
constexpr OleColor vbWindowBackground = 0x80000005;  // background of text boxes
constexpr OleColor vbWindowText = 0x80000008;
constexpr OleColor vbButtonFace = 0x8000000F;  // background of forms and labels
constexpr OleColor vbButtonText = 0x80000012;
constexpr OleColor vbWhite = 0xFFFFFF;
QColor ToQColor(OleColor colour);

// A font as the forms name it; "MS Sans Serif" is drawn with an installed sans font
// (Liberation Sans where present) at the same point size.
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
};
QFont ToQFont(const Font& font);
Font BoldFont(double size);

enum class Alignment { Left, Right, Center };

// Something that holds controls: a form or a frame.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* ContainerWidget() const = 0;
    virtual FormBase& OwnerForm() = 0;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    FormBase& Parent() const { return *form_; }
    QWidget* Widget() const { return widget_; }

    // Place and size in twips, relative to the container.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { Move(left, top_, width_, height_); }
    void SetTop(int top) { Move(left_, top, width_, height_); }
    void Move(int left, int top) { Move(left, top, width_, height_); }
    void Move(int left, int top, int width, int height);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Enabled and visible with every container up to the form: a user can reach it.
    bool Usable() const;

    // Focus within the form. SetFocus on a control that cannot take it does nothing. Moving
    // the focus from one control to another runs the first one's LostFocus, then the second
    // one's GotFocus.
    void SetFocus();
    bool HasFocus() const;
    void OnGotFocus(std::function<void()> handler) { gotFocus_ = std::move(handler); }
    void OnLostFocus(std::function<void()> handler) { lostFocus_ = std::move(handler); }

    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor colour);
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor colour);
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);

protected:
    Control(Container& parent, QWidget* widget, int left, int top, int width, int height, OleColor backColor,
            OleColor foreColor);
    // Runs a handler unless the form has been unloaded.
    void Fire(const std::function<void()>& handler) const;
    // The object that carries this control's Qt connections and event filter; deleting it
    // (when the control goes) cuts them all.
    QObject* Hook() const { return hook_; }
    virtual void ApplyColours();
    // Runs after a move, resize or font change.
    virtual void Relayout() {}
    // The Qt key of the caption's access key (the letter after a single "&"), 0 for none, and
    // what pressing Alt with it does to the usable control (see FormBase).
    virtual int AccessKey() const { return 0; }
    virtual void AccessKeyPressed() {}
    // Whether Alt with the key belongs to this control, and what it does then: by default the
    // one access key above; a control with several (a tab control, one a tab) answers each.
    virtual bool AnswersAccessKey(int qtKey) const { return qtKey != 0 && AccessKey() == qtKey; }
    virtual void AnswerAccessKey(int /*qtKey*/) { AccessKeyPressed(); }

private:
    friend class FormBase;
    void FocusEntered();
    FormBase* form_;
    QWidget* widget_;
    QPointer<QObject> hook_;
    int left_, top_, width_, height_;
    bool enabled_ = true;
    bool visible_ = true;
    OleColor backColor_, foreColor_;
    Font font_;
    std::function<void()> gotFocus_, lostFocus_;
};

class CommandButton : public Control {
public:
    CommandButton(Container& parent, int left, int top, int width, int height, const std::string& caption = "");

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The default button answers Enter, the cancel button Escape and the window's close box.
    void SetDefault(bool isDefault);
    void SetCancel(bool isCancel);

    void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
    void Click() { Fire(click_); }
    // A user's click: runs Click only when the button is usable; tells whether it did.
    bool Press();

private:
    QPushButton* button_;
    QLabel* wrapped_ = nullptr;  // draws a caption too wide for one line
    std::string caption_;
    std::function<void()> click_;
    void Relayout() override;
    int AccessKey() const override;
    void AccessKeyPressed() override { Press(); }
};

class Label : public Control {
public:
    Label(Container& parent, int left, int top, int width, int height, const std::string& caption = "");

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    // A transparent label shows what lies under it instead of its back colour.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // The text as the label shows it (line breaks made single).
    std::string ShownText() const;

protected:
    void ApplyColours() override;
    // A caption too wide for its box widens the drawn label over its container, beside or
    // around it as the alignment says (the box's place and size stay as set).
    void Relayout() override;

private:
    QLabel* label_;
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool transparent_ = false;
};

class TextBox : public Control {
public:
    TextBox(Container& parent, int left, int top, int width, int height, const std::string& text = "");

    std::string Text() const;
    void SetText(const std::string& text);  // runs Change, always
    // Where the insertion point stands, in characters; at 0 a text wider than the box shows
    // from its start.
    int SelStart() const;
    void SetSelStart(int position);
    void OnChange(std::function<void()> handler) { change_ = std::move(handler); }
    // What typing does: replaces the text and runs Change (for tests).
    void Type(const std::string& text);

private:
    QLineEdit* edit_;
    std::function<void()> change_;
};

class Frame : public Control, public Container {
public:
    Frame(Container& parent, int left, int top, int width, int height, const std::string& caption = "");

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    QWidget* ContainerWidget() const override;
    FormBase& OwnerForm() override { return Parent(); }

private:
    QGroupBox* box_;
    std::string caption_;
};

class Image : public Control {
public:
    Image(Container& parent, int left, int top, int width, int height);

    const ::Picture& Picture() const { return picture_; }
    void SetPicture(const ::Picture& picture);
    // Stretched, the picture fills the control; otherwise it shows at its own size and the
    // control takes that size (Width and Height then read the picture's).
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

private:
    QLabel* label_;
    ::Picture picture_;
    bool stretch_ = false;
    void FitPicture();
    void Relayout() override;
    void ApplyColours() override {}
};

// Option buttons in one container form one group: selecting one unselects the others.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, int left, int top, int width, int height, const std::string& caption = "");

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Value() const;
    void SetValue(bool selected);
    void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

private:
    QRadioButton* radio_;
    std::string caption_;
    bool fromCode_ = false;
    std::function<void()> click_;
    int AccessKey() const override;
    void AccessKeyPressed() override;
};

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;

class CheckBox : public Control {
public:
    CheckBox(Container& parent, int left, int top, int width, int height, const std::string& caption = "");

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Value() const;  // vbUnchecked or vbChecked
    void SetValue(int value);
    void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

private:
    QCheckBox* check_;
    std::string caption_;
    std::function<void()> click_;
    int AccessKey() const override;
    void AccessKeyPressed() override;
};

// A combo box with an edit field (Editable) or a drop-down list only (ListOnly); the list of a
// Sorted box keeps itself in alphabetical order, ignoring case (core/NameOrder.h). Click runs for
// a pick in the open list only, by mouse or by keyboard: leaving the edit field on a listed name
// is no pick, and the arrow keys open the list rather than step through it unseen.
class ComboBox : public Control {
public:
    enum Style { Editable, ListOnly };
    ComboBox(Container& parent, int left, int top, int width, int height, Style style = Editable,
             bool sorted = false);

    std::string Text() const;
    void SetText(const std::string& text);  // runs Change, always (edit field only)
    void AddItem(const std::string& item);
    // Replaces the whole list with these names in one step (a sorted box sorts them once, in
    // the order AddItem would have put them); the edit text stays and no event runs. For the
    // name lists of the database dialogs, which AddItem would fill in quadratic time.
    void SetList(NameList names);
    void RemoveItem(int index);
    // Empties the list; the edit text stays and no event runs.
    void Clear();
    int ListCount() const;
    std::string List(int index) const;
    // The list entry shown (-1 for none, or for an edit text that no entry equals).
    int ListIndex() const;
    void SetListIndex(int index);  // shows the entry and runs Click; -1 empties the selection
    bool Sorted() const { return sorted_; }

    void OnChange(std::function<void()> handler) { change_ = std::move(handler); }
    void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
    // What a user does (for tests): typing into the edit field; picking an entry of the list
    // (the list opened, the entry chosen with Return in it).
    void Type(const std::string& text);
    void Pick(int index);

private:
    QComboBox* combo_;
    NameListModel* model_;
    bool sorted_;
    std::function<void()> change_, click_;
};

// A timer fires its handler every Interval milliseconds while enabled; it stops with its form.
class Timer {
public:
    Timer(Container& parent, int interval, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int interval);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    void OnTimer(std::function<void()> handler) { handler_ = std::move(handler); }
    // Runs the handler now, as the timer's next tick would (for tests).
    void Fire();
    // The Qt timer that drives it (for tests).
    const QTimer& Driver() const { return *timer_; }

private:
    friend class FormBase;
    void Stop();
    void Restart();
    FormBase* form_;
    QTimer* timer_;
    int interval_;
    bool enabled_;
    std::function<void()> handler_;
};

// Any other Qt widget placed and enabled like a control (the rich-text box, grids, charts).
template <class W>
class Hosted : public Control {
public:
    Hosted(Container& parent, int left, int top, int width, int height)
        : Control(parent, new W, left, top, width, height, vbWindowBackground, vbWindowText)
    {
    }
    W* operator->() const { return static_cast<W*>(Widget()); }
    W& Get() const { return *static_cast<W*>(Widget()); }
};
