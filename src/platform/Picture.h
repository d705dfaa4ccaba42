// Pictures of image controls and window icons, loaded from files beside the program.
#pragma once

#include <QIcon>

#include <string>

class Picture {
public:
    Picture() = default;

    bool IsEmpty() const { return icon_.isNull(); }
    // The file the picture came from ("" for an empty picture); two pictures are the same
    // picture when they come from the same load.
    const std::string& Source() const { return source_; }
    const QIcon& Icon() const { return icon_; }
    bool operator==(const Picture& other) const { return id_ == other.id_; }

private:
    friend Picture LoadPicture(const std::string& path);
    QIcon icon_;
    std::string source_;
    long id_ = 0;
};

// Reads every image of the file (an .ico holds several sizes). A file that is missing or
// cannot be read gives an empty picture: an image showing it stays blank and nothing stops.
Picture LoadPicture(const std::string& path);
