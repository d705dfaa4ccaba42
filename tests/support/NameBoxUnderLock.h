// A dialog's name box typed into, key by key, while another running copy of the program holds
// the dialog's database: how often its record set waited and how many messages were shown,
// counted for each stretch of typing. The chemical and the environment dialog go through the
// same steps.
#pragma once

#include "platform/Controls.h"
#include "platform/DataControl.h"
#include "platform/Forms.h"
#include "platform/TestSeam.h"
#include "support/HeldFile.h"
#include "support/Keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

// One dialog's name box: the form, the box, its record set, and a value box that shows what the
// last row read holds.
struct NameBox {
    FormBase& form;
    const ComboBox& box;
    const DataControl& records;
    std::function<std::string()> shown;
};

// What one stretch of typing met.
struct Met {
    long waits = 0;
    size_t messages = 0;
    bool operator==(const Met&) const = default;
};

inline void PrintTo(const Met& m, std::ostream* os) { *os << m.waits << " waits, " << m.messages << " messages"; }

// Types `text` into the box and counts. Each message the step expects is answered OK; one more
// would go unanswered, and the fixture says so.
inline Met TypeCounted(const NameBox& d, const std::string& text, size_t expectedMessages)
{
    TestSeam::ClearMsgBoxes();
    for (size_t i = 0; i < expectedMessages; ++i) TestSeam::QueueMsgBoxAnswer(1);
    const long waits = d.records.Waits();
    TypeKeys(d.form, d.box, text);
    return {d.records.Waits() - waits, TestSeam::MsgBoxes().size()};
}

// The one message of a lock, when a step has one: it names another copy as the cause.
inline void ExpectInUseByAnotherCopy(const Met& met)
{
    if (met.messages == 0) return;
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("in use by another copy"), std::string::npos)
        << TestSeam::MsgBoxes()[0].text;
}

// With the rows read before another copy took the file: typing a stored name under the lock
// waits once and tells once, whatever follows while the lock lasts waits for nothing and tells
// nothing, the first keystroke after the lock shows the stored row, and a later lock is waited
// for once again. `stored` names a stored row whose shown value is `storedValue`; the dialog
// shows another row's value at the start.
inline void ExpectOneWaitAndOneMessagePerLock(const NameBox& d, const std::string& path, const std::string& stored,
                                              const std::string& storedValue)
{
    const std::string before = d.shown();
    ASSERT_NE(before, storedValue);
    HeldFile other(path);
    const struct {
        const char* what;
        bool held;
        std::string typed;
        Met met;
        std::string shown;
    } steps[] = {
        {"a stored name, typed while another copy holds the file", true, stored, {1, 1}, before},
        {"the same name again while the lock lasts", true, stored, {0, 0}, before},
        {"a name that is not stored", true, "No such name", {0, 0}, before},
        {"the stored name once more", true, stored, {0, 0}, before},
        {"the stored name after the other copy let go", false, stored, {0, 0}, storedValue},
        {"a name that is not stored, after the other copy let go", false, "No such name", {0, 0}, storedValue},
        {"the stored name under a later lock", true, stored, {1, 1}, storedValue},
        {"and again under that lock", true, stored, {0, 0}, storedValue},
    };
    bool held = false;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.held != held) s.held ? other.Take() : other.LetGo();
        held = s.held;
        const Met met = TypeCounted(d, s.typed, s.met.messages);
        EXPECT_EQ(met, s.met);
        ExpectInUseByAnotherCopy(met);
        EXPECT_EQ(d.box.Text(), s.typed);
        EXPECT_EQ(d.shown(), s.shown);
    }
}

// A dialog opened while another copy holds the file: the opening waits once and tells once (it
// has no rows to show), typing under the same lock waits for nothing and tells nothing, and once
// the other copy lets go the first stored name typed is read and shown.
inline void ExpectOpeningUnderALockToWaitOnce(const std::function<NameBox()>& open, const std::string& path,
                                              const std::string& stored, const std::string& storedValue)
{
    HeldFile other(path);
    other.Take();
    TestSeam::ClearMsgBoxes();
    TestSeam::QueueMsgBoxAnswer(1);
    const NameBox d = open();
    const Met opening{d.records.Waits(), TestSeam::MsgBoxes().size()};
    EXPECT_EQ(opening, (Met{1, 1}));
    ExpectInUseByAnotherCopy(opening);
    EXPECT_EQ(d.box.ListCount(), 0);
    EXPECT_EQ(TypeCounted(d, stored, 0), (Met{0, 0}));
    EXPECT_EQ(TypeCounted(d, "No such name", 0), (Met{0, 0}));
    other.LetGo();
    EXPECT_EQ(TypeCounted(d, stored, 0), (Met{0, 0}));
    EXPECT_EQ(d.shown(), storedValue);
}
