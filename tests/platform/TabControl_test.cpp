// The tab control, on a small form of the test's own.
#include "platform/Forms.h"
#include "platform/Grid.h"
#include "platform/Screen.h"
#include "platform/TabControl.h"
#include "platform/TestSeam.h"
#include "support/FormsTest.h"
#include "support/Keyboard.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

class frmTabs : public FormBase {
public:
    frmTabs() : FormBase("frmTabs", 6000, 5000) {}

    TabControl SSTab1{*this, 240, 240, 4500, 4000, {"&First", "&Second", "Third"}};
    CommandButton cmdOnFirst{SSTab1.Page(0), 600, 900, 1200, 375, "first"};
    Grid grdOnSecond{SSTab1.Page(1), 300, 600, 3000, 1500};
};

using TabControlTest = FormsTest;

TEST_F(TabControlTest, OpensOnTheFirstPageAndPlacesControlsFromItsOwnCorner)
{
    frmTabs& f = Form<frmTabs>();
    f.Show();
    TabControl& tabs = f.SSTab1;
    ASSERT_EQ(tabs.Tabs(), 3);
    EXPECT_EQ(tabs.TabCaption(1), "&Second");
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_TRUE(f.cmdOnFirst.Widget()->isVisible());
    EXPECT_FALSE(f.grdOnSecond.Widget()->isVisible());

    tabs.SetTab(1);
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_FALSE(f.cmdOnFirst.Widget()->isVisible());
    EXPECT_TRUE(f.grdOnSecond.Widget()->isVisible());
    // Places on a page count from the tab control's top left corner, the tabs included.
    const QPoint at = f.grdOnSecond.Widget()->mapTo(tabs.Widget(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint(Screen::ToPixelsX(300), Screen::ToPixelsY(600)));
    EXPECT_EQ(f.grdOnSecond.Widget()->size(), QSize(Screen::ToPixelsX(3000), Screen::ToPixelsY(1500)));

    tabs.SetTab(3);
    tabs.SetTab(-1);
    EXPECT_EQ(tabs.Tab(), 1);
    // A control on a page not shown cannot take the focus, nor be pressed.
    f.cmdOnFirst.SetFocus();
    EXPECT_FALSE(f.cmdOnFirst.HasFocus());
    EXPECT_FALSE(f.cmdOnFirst.Press());
    tabs.SetTab(0);
    f.cmdOnFirst.SetFocus();
    EXPECT_TRUE(f.cmdOnFirst.HasFocus());
}

TEST_F(TabControlTest, AltWithATabsUnderlinedLetterSelectsIt)
{
    frmTabs& f = Form<frmTabs>();
    f.Show();
    PressAccessKey(f, "&Second");
    EXPECT_EQ(f.SSTab1.Tab(), 1);
    PressAccessKey(f, "&First");
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    PressKeys(f, Qt::Key_T, Qt::AltModifier);  // "Third" has no access key
    EXPECT_EQ(f.SSTab1.Tab(), 0);
}

}  // namespace
