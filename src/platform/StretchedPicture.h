// A background picture that fills its whole form, for a drawing made on a frame of its own that
// several windows show, each at the window's size. A form's own background picture (FormBase::SetPicture)
// keeps the picture's own size; this one is stretched over the window instead.
//
// Declare it as the form's first control, so that every control declared after it is drawn
// over it (transparent labels let it show through):
//
//     StretchedPicture Backdrop{*this};
//
// Without a picture (a file that is missing or cannot be read gives an empty one) nothing is
// drawn and the form's back colour shows.
#pragma once

#include "platform/Controls.h"

class StretchedPicture : public Control {
public:
    explicit StretchedPicture(FormBase& form);

    const ::Picture& Picture() const { return picture_; }
    void SetPicture(const ::Picture& picture);

private:
    ::Picture picture_;
    void ApplyColours() override {}
};
