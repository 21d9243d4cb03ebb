/*
 * Gathers the quoted strings of the XPM text and hands them to QImage as an array of C strings.
 */
#include "XpmImage.h"

#include <vector>

QImage ReadXpmImage(const QByteArray& text) {
    std::vector<QByteArray> strings;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Comments are skipped whole, so a quote inside one starts no string.
        if (text.mid(i, 2) == "/*") {
            const qsizetype end = text.indexOf("*/", i + 2);
            if (end < 0)
                break;
            i = end + 1;
        } else if (text[i] == '"') {
            const qsizetype end = text.indexOf('"', i + 1);
            if (end < 0)
                break;
            strings.push_back(text.mid(i + 1, end - i - 1));
            i = end;
        }
    }
    if (strings.empty())
        return {};
    // These pointers lead into the strings above, which must outlive them unchanged.
    std::vector<const char*> lines;
    for (const QByteArray& s : strings)
        lines.push_back(s.constData());
    return QImage(lines.data());
}
