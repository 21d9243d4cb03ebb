// Participant, session and condition labels: the letters and digits of any
// script, and nothing a spreadsheet, a shell or a file name would take for
// something else; the character table against Qt's own Unicode data.
#include "session/Label.h"

#include <QChar>
#include <QString>
#include <QtTest>

namespace {

// By hand: Qt's conversions take U+FEFF for a byte order mark.
std::string Utf8(char32_t c) {
    if (c < 0x80)
        return std::string(1, char(c));
    // No check for surrogates here: they would give ill-formed bytes, so the caller has to skip
    // U+D800 to U+DFFF.
    std::string bytes;
    // Counts the bytes after the lead byte: 1 for U+00FC, 2 for U+5C71, 3 for U+10000.
    int more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The shift leaves more + 1 set bits at the top of the low byte, the UTF-8 length mark. U+5C71
    // gives 0xE0 | 5 = 0xE5, and the loop adds 0xB1 and 0xB1.
    bytes += char(((0xFF00 >> (more + 1)) & 0xFF) | (c >> (6 * more)));
    // The condition lowers `more` before the body runs, so the last pass shifts by 0 and takes the
    // low six bits.
    while (more-- > 0)
        bytes += char(0x80 | ((c >> (6 * more)) & 0x3F));
    return bytes;
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT

  private slots:
    void Labels_data() {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<bool>("accepted");
        // A plain literal becomes a QByteArray up to its first NUL, so a label holding a NUL has
        // to come with its length.
        const auto row = [](const char* name, const QByteArray& label, bool accepted) {
            QTest::newRow(name) << label << accepted;
        };
        QString yama64, yama65;
        yama64.fill(QChar(0x5C71), 64);
        yama65.fill(QChar(0x5C71), 65);
        row("ASCII", "P01", true);
        row("inner punctuation", "P-07_b.2", true);
        row("digit first", "7a", true);
        row("kanji", "山田", true);
        row("hiragana", "たなか", true);
        row("prolonged sound mark", "ターナー", true);
        row("composed umlaut", "Ünal", true);
        row("combining umlaut after a letter", "U\xCC\x88nal", true);
        row("Devanagari with vowel signs", "देवनागरी", true);
        row("full-width digits", "Ｐ０１", true);
        // The limit of 64 counts characters, not bytes: one more kanji is refused, and so are 65
        // bytes of ASCII.
        row("64 kanji, 192 bytes", yama64.toUtf8(), true);
        row("65 kanji", yama65.toUtf8(), false);
        row("65 ASCII", QByteArray(65, 'a'), false);
        row("empty", "", false);
        row("formula =", "=1+1", false);
        row("formula +", "+A1", false);
        row("formula -", "-A1", false);
        row("formula @", "@SUM", false);
        row("full-width equals", "＝1", false);
        row("dot first", ".hidden", false);
        row("mark first", "\xCC\x88U", false);
        row("slash", "a/b", false);
        row("backslash", "a\\b", false);
        // Set between two letters, so that a refusal is due to the character itself and not to its
        // place.
        for (const char* c : {":", "*", "?", "\"", "<", ">", "|", ",", ";", " ", "'"})
            QTest::newRow(qPrintable(QStringLiteral("Windows or CSV ") + c))
                << QByteArray("a") + c + "b" << false;
        row("tab", "a\tb", false);
        row("newline", "a\nb", false);
        row("NUL", QByteArray("a\0b", 3), false);
        row("DEL", "a\x7f", false);
        row("C1 control", "a\xC2\x85", false);
        row("right-to-left override", "a\xE2\x80\xAE", false);
        row("ideographic space", "a\xE3\x80\x80", false);
        // U+30FB is punctuation, while its neighbour U+30FC, the prolonged sound mark accepted
        // above, is a letter.
        row("katakana middle dot", "a\xE3\x83\xBB", false);
        // From here on the bytes are not valid UTF-8. A lax decoder would read C0 AF as a slash,
        // ED A0 80 as U+D800 and F4 90 80 80 as U+110000.
        row("lone continuation byte", "a\x80", false);
        row("cut sequence", "a\xE5\xB1", false);
        row("overlong slash", "a\xC0\xAF", false);
        row("surrogate", "a\xED\xA0\x80", false);
        row("above U+10FFFF", "a\xF4\x90\x80\x80", false);
        row("Latin-1 byte", "J\xFCrgen", false);
    }
    void Labels() {
        QFETCH(QByteArray, label);
        QFETCH(bool, accepted);
        QCOMPARE(session::IsLabel(std::string_view(label.constData(), label.size())), accepted);
    }

    // Every code point against Qt's categories (the same Unicode version):
    // letters, letter numbers and decimal digits anywhere, marks after them.
    void EveryCodePoint() {
        int letters = 0;
        // ASCII is left to the rows above: '-', '_' and '.' are accepted after the first character
        // without being letters, digits or marks.
        for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QChar::Category category = QChar::category(c);
            const bool letterOrDigit = QChar::isLetter(c) ||
                                       category == QChar::Number_DecimalDigit ||
                                       category == QChar::Number_Letter;
            const bool mark = QChar::isMark(c);
            const std::string alone = Utf8(c);
            // Alone, the character is also the first one, where a mark has no letter to sit on and
            // must be refused.
            if (session::IsLabel(alone) != letterOrDigit)
                QFAIL(qPrintable(QStringLiteral("U+%1 alone").arg(uint(c), 4, 16, QChar('0'))));
            if (session::IsLabel("a" + alone) != (letterOrDigit || mark))
                QFAIL(qPrintable(QStringLiteral("U+%1 second").arg(uint(c), 4, 16, QChar('0'))));
            letters += letterOrDigit;
        }
        QVERIFY(letters > 100000); // the table is not a handful of scripts
    }
};

QTEST_APPLESS_MAIN(LabelTest)
#include "label_test.moc"
