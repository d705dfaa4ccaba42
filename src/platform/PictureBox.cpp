#include "platform/PictureBox.h"

#include <QPainter>
#include <QWidget>

namespace {

class PictureSurface : public QWidget {
public:
    const Picture* picture = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!picture || picture->IsEmpty()) return;
        QPainter p(this);
        picture->Draw(p, QRect(QPoint(0, 0), picture->Size()));
    }
};

}  // namespace

PictureBox::PictureBox(Container& parent, int left, int top, int width, int height)
    : Control(parent, new PictureSurface, left, top, width, height, vbButtonFace, vbButtonText)
{
    static_cast<PictureSurface*>(Widget())->picture = &picture_;
    Widget()->setAutoFillBackground(true);
    ApplyColours();
}

void PictureBox::SetPicture(const ::Picture& picture)
{
    picture_ = picture;
    Widget()->update();
}

QWidget* PictureBox::ContainerWidget() const { return Widget(); }
