// Our tab control: a row of tabs over pages, one page shown at a time.
//
// Each page is a container, so controls are declared on a page as on a frame; their places are
// in twips from the tab control's own top left corner (the tabs included), whichever page they
// are on:
//
//     TabControl SSTab1{*this, 240, 1200, 6735, 4095, {"Che&mical Properties", "Par&tition Coefficients"}};
//     Grid Grid1{SSTab1.Page(0), 960, 960, 5535, 2535};
//
// Tab selects the page shown (from 0); a user's click on a tab, or Alt with the letter after "&"
// in its caption, selects it too.
// A control on a page that is not shown is hidden with it and cannot take the focus.
#pragma once

#include "platform/Controls.h"

#include <memory>
#include <string>
#include <vector>

class QTabWidget;

class TabControl : public Control {
public:
    TabControl(Container& parent, int left, int top, int width, int height, const std::vector<std::string>& captions);
    ~TabControl() override;

    int Tabs() const;
    int Tab() const;
    void SetTab(int index);  // an index outside 0 to Tabs() - 1 is refused
    std::string TabCaption(int index) const;

    Container& Page(int index);

protected:
    bool AnswersAccessKey(int qtKey) const override { return TabOfAccessKey(qtKey) >= 0; }
    void AnswerAccessKey(int qtKey) override { SetTab(TabOfAccessKey(qtKey)); }

private:
    int TabOfAccessKey(int qtKey) const;  // -1 for none
    class PageContainer;
    QTabWidget* tabs_;
    std::vector<std::unique_ptr<PageContainer>> pages_;
};
