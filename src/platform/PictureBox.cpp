/*
 * The surface keeps a reference to picture_, so SetPicture just stores the picture and repaints;
 * the box's widget is also its container.
 */
#include "platform/PictureBox.h"

#include "platform/PictureSurface.h"

PictureBox::PictureBox(Container& parent, int left, int top, int width, int height)
    : Control(parent, new PictureSurface(picture_, false), left, top, width, height, vbButtonFace, vbButtonText)
{
    Widget()->setAutoFillBackground(true);
    ApplyColours();
}

void PictureBox::SetPicture(const ::Picture& picture)
{
    picture_ = picture;
    Widget()->update();
}

QWidget* PictureBox::ContainerWidget() const { return Widget(); }
