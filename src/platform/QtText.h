// Text crossing between the program's UTF-8 strings and Qt.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ToStdString(const QString& s) { return s.toUtf8().toStdString(); }

// The text as shown: each line break (CR LF, LF CR, a lone LF or a lone CR) becomes one line
// break on screen. The stored text keeps its own characters; only the display changes.
QString DisplayText(std::string_view text);

// The Qt key of a caption's access key (the letter after a single "&"); 0 when it has none.
int AccessKeyOf(std::string_view caption);
