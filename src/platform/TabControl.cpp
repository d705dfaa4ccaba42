#include "platform/TabControl.h"

#include "platform/QtText.h"

#include <QEvent>
#include <QTabWidget>

// A page of the tab widget holds a canvas as large as the whole tab control, moved up and left
// by where the page lies in it, so that twips on a page count from the tab control's corner.
class TabControl::PageContainer : public QObject, public Container {
public:
    PageContainer(TabControl& owner, QWidget* page) : owner_(owner), page_(page), canvas_(new QWidget(page))
    {
        // The page, the stack that holds it and the tab widget: any of them moving moves the page.
        for (QObject* watched : {static_cast<QObject*>(page), static_cast<QObject*>(page->parentWidget()),
                                 static_cast<QObject*>(owner.Widget())})
            if (watched) watched->installEventFilter(this);
        Place();
    }

    QWidget* ContainerWidget() const override { return canvas_; }
    FormBase& OwnerForm() override { return owner_.Parent(); }

    void Place()
    {
        const QPoint offset = page_->mapTo(owner_.Widget(), QPoint(0, 0));
        canvas_->setGeometry(-offset.x(), -offset.y(), owner_.Widget()->width(), owner_.Widget()->height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::LayoutRequest) Place();
        return QObject::eventFilter(watched, event);
    }

private:
    TabControl& owner_;
    QWidget* page_;
    QWidget* canvas_;
};

TabControl::TabControl(Container& parent, int left, int top, int width, int height,
                       const std::vector<std::string>& captions)
    : Control(parent, new QTabWidget, left, top, width, height, vbButtonFace, vbButtonText),
      tabs_(static_cast<QTabWidget*>(Widget()))
{
    for (const std::string& caption : captions) {
        auto* page = new QWidget;
        tabs_->addTab(page, ToQString(caption));
        pages_.push_back(std::make_unique<PageContainer>(*this, page));
    }
}

TabControl::~TabControl() = default;

int TabControl::Tabs() const { return tabs_->count(); }
int TabControl::Tab() const { return tabs_->currentIndex(); }

void TabControl::SetTab(int index)
{
    if (index >= 0 && index < Tabs()) tabs_->setCurrentIndex(index);
}

std::string TabControl::TabCaption(int index) const { return ToStdString(tabs_->tabText(index)); }

int TabControl::TabOfAccessKey(int qtKey) const
{
    for (int i = 0; i < Tabs() && qtKey != 0; ++i)
        if (AccessKeyOf(TabCaption(i)) == qtKey) return i;
    return -1;
}

Container& TabControl::Page(int index) { return *pages_.at(static_cast<size_t>(index)); }
