#include "platform/StretchedPicture.h"

#include "platform/Forms.h"

#include <QPainter>
#include <QWidget>

namespace {

// Draws through the painter it is given, so a drawing stays a drawing when the window is
// printed.
class StretchedSurface : public QWidget {
public:
    const Picture* picture = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!picture || picture->IsEmpty()) return;
        QPainter p(this);
        picture->Draw(p, rect());
    }
};

}  // namespace

StretchedPicture::StretchedPicture(FormBase& form)
    : Control(form, new StretchedSurface, 0, 0, form.Width(), form.Height(), vbWhite, vbButtonText)
{
    static_cast<StretchedSurface*>(Widget())->picture = &picture_;
}

void StretchedPicture::SetPicture(const ::Picture& picture)
{
    picture_ = picture;
    Widget()->update();
}
