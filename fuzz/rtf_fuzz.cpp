// Feeds arbitrary bytes to the RTF reader, puts what it read into a QTextDocument as wide as a
// help viewer's and lays it out, as the help viewers do. Any crash, hang, leak or out-of-bounds
// read is a finding.
#include "platform/RtfReader.h"
#include "platform/RtfTextDocument.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Text layout needs the font database, which needs an application object.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const RtfDocument doc = ReadRtf(input);
    (void)doc.PlainText();
    QTextDocument text;
    text.setTextWidth(593);
    RtfToTextDocument(doc, text);
    (void)text.toPlainText();
    (void)text.size();
    return 0;
}
