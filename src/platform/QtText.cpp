/*
 * Converts the program's UTF-8 strings for display, folding every line-break form into one LF, and
 * reads a caption's access key through Qt's own mnemonic parsing.
 */
#include "platform/QtText.h"

#include <QKeySequence>

QString DisplayText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A pair of different break characters is one break, in either order.
            const char other = c == '\r' ? '\n' : '\r';
            // Example: "a\r\n\rb" gives "a\n\nb", while "\n\n" stays two breaks because a pair
            // must mix both characters.
            if (i + 1 < text.size() && text[i + 1] == other) ++i;
            out += '\n';
        } else {
            out += c;
        }
    }
    return ToQString(out);
}

int AccessKeyOf(std::string_view caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(ToQString(caption));
    return mnemonic.isEmpty() ? 0 : static_cast<int>(mnemonic[0].key());
}
