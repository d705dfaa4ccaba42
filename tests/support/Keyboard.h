// Key presses and mouse clicks as the keyboard and mouse make them: through the windowing system
// to the window (Qt Test's window path), shortcut handling, focus changes and all, not sent to
// one widget.
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <QKeySequence>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>

inline void PressKeys(FormBase& form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    form.Window()->winId();  // a window of the windowing system, also before it is shown
    // The press may unload the form (an OK, a Close): the release then goes nowhere.
    QPointer<QWindow> window = form.Window()->windowHandle();
    QTest::keyPress(window, static_cast<Qt::Key>(qtKey), modifiers);
    if (window) QTest::keyRelease(window, static_cast<Qt::Key>(qtKey), modifiers);
}

// Alt with a caption's underlined letter.
inline void PressAccessKey(FormBase& form, const std::string& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(QString::fromStdString(caption));
    PressKeys(form, mnemonic.isEmpty() ? 0 : static_cast<int>(mnemonic[0].key()), Qt::AltModifier);
}

// A left click in the middle of a widget, through its window, as the mouse makes it: the press
// moves the focus first, so whatever ends on leaving the old focus has ended before the click.
inline void ClickWith(QWidget* widget, QPoint at)
{
    widget->winId();
    QPointer<QWindow> window = widget->window()->windowHandle();
    const QPoint p = widget->mapTo(widget->window(), at);
    QTest::mouseMove(window, p);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, p);
    if (window) QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, p);
}
inline void ClickOn(QWidget* widget) { ClickWith(widget, widget->rect().center()); }
inline void ClickOn(const Control& control) { ClickOn(control.Widget()); }

// A click into a combo box's edit field.
inline void ClickIntoEdit(const ComboBox& box) { ClickOn(static_cast<QComboBox*>(box.Widget())->lineEdit()); }

// Types a text of plain characters into a combo box's edit field key by key, as fast as the keys
// come: a click into the field and Ctrl+A first, so that the typing replaces what it held.
inline void TypeKeys(FormBase& form, const ComboBox& box, const std::string& text)
{
    ClickIntoEdit(box);
    PressKeys(form, Qt::Key_A, Qt::ControlModifier);
    QPointer<QWindow> window = form.Window()->windowHandle();
    for (const char c : text)
        if (window) QTest::keyClick(window, c);
}

// Opens a combo box's list as the keyboard does (Alt+Down in the box, which gets the focus).
inline QAbstractItemView* OpenList(FormBase& form, const ComboBox& box)
{
    auto* combo = static_cast<QComboBox*>(box.Widget());
    combo->setFocus(Qt::OtherFocusReason);
    PressKeys(form, Qt::Key_Down, Qt::AltModifier);
    return combo->view();
}

// Picks entry `index` of the open list by mouse: a click on the entry.
inline void PickWithMouse(FormBase& form, const ComboBox& box, int index)
{
    QAbstractItemView* list = OpenList(form, box);
    ClickWith(list->viewport(), list->visualRect(list->model()->index(index, 0)).center());
}

// Picks entry `index` of the open list by keyboard: Home, Down to it, Return.
inline void PickWithKeys(FormBase& form, const ComboBox& box, int index)
{
    QAbstractItemView* list = OpenList(form, box);
    QPointer<QWindow> popup = list->window()->windowHandle();
    auto press = [&](Qt::Key key) {
        if (!popup) return;
        QTest::keyPress(popup, key);
        if (popup) QTest::keyRelease(popup, key);
    };
    press(Qt::Key_Home);
    for (int i = 0; i < index; ++i) press(Qt::Key_Down);
    press(Qt::Key_Return);
}
