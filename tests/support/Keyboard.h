// Key presses as the keyboard makes them: through the windowing system to the window that has
// the focus, shortcut handling and all (Qt Test's window path), not sent to one widget.
#pragma once

#include "platform/Forms.h"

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
