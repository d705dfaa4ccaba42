// A picture box: a container control that shows a picture from its top-left corner at the
// picture's own size, with the controls placed inside it drawn over the picture in the order
// the form declares them.
#pragma once

#include "platform/Controls.h"

class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, int left, int top, int width, int height);

    const ::Picture& Picture() const { return picture_; }
    void SetPicture(const ::Picture& picture);

    QWidget* ContainerWidget() const override;
    FormBase& OwnerForm() override { return Parent(); }

private:
    ::Picture picture_;
};
