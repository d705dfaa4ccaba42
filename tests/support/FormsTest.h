// Start of a test of the forms layer on forms of the test's own: the test seam on, the real
// screen size, and every form gone afterwards.
#pragma once

#include "platform/Forms.h"
#include "platform/Screen.h"
#include "platform/TestSeam.h"

#include <gtest/gtest.h>

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSeam::Activate();
        TestSeam::Reset();
        Screen::SetPixelSizeForTests(0, 0);
    }
    void TearDown() override
    {
        UnloadAll();
        FlushUnloaded();
    }
};
