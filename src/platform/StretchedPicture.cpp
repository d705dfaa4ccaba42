/*
 * Creates a control at the form's full size whose surface draws the stored picture; setting a new
 * picture repaints the widget.
 */
#include "platform/StretchedPicture.h"

#include "platform/Forms.h"
#include "platform/PictureSurface.h"

StretchedPicture::StretchedPicture(FormBase& form)
    : Control(form, new PictureSurface(picture_, true), 0, 0, form.Width(), form.Height(), vbWhite, vbButtonText)
{
}

void StretchedPicture::SetPicture(const ::Picture& picture)
{
    picture_ = picture;
    Widget()->update();
}
