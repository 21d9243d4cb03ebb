/*
 * Reads a window definition by recursive descent. The lexer turns characters into tokens on
 * demand, and the parser holds exactly one token, the next one not yet used, and picks its rule by
 * looking at it. Each rule starts on its own first token and leaves the parser on the token after
 * its last. Any fault throws EReadError, which ends the reading, so no partial tree is returned.
 */
#include "DefinitionParser.h"

namespace {

// `text` holds a name, a symbol or a string with its quotes and codes already decoded; `integer`
// counts only for the Integer kind.
struct Token {
    enum class Kind { End, Name, Integer, Text, Symbol };
    Kind kind = Kind::End;
    QString text;
    qint64 integer = 0;
    int line = 1;
};

class Lexer {
  public:
    Lexer(const QString& source, const QString& text) : source_(source), text_(text) {}

    // Past the end of the text this returns an End token however often it is called, so the parser
    // may look at the end repeatedly.
    Token Next() {
        SkipSpace();
        Token token;
        // Taken after the space is skipped, so it is the line the token starts on, not the one
        // where the previous token ended.
        token.line = line_;
        if (pos_ >= text_.size())
            return token;
        const QChar c = text_[pos_];
        if (c.isLetter() || c == u'_') {
            token.kind = Token::Kind::Name;
            while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_'))
                token.text += text_[pos_++];
        } else if (c.isDigit() || c == u'-' || c == u'$') {
            token.kind = Token::Kind::Integer;
            token.integer = ReadInteger();
        } else if (c == u'\'' || c == u'#') {
            token.kind = Token::Kind::Text;
            token.text = ReadString();
        } else if (QStringLiteral("=:.[],+").contains(c)) {
            // A dot is a token of its own: Font.Height arrives as a name, a symbol and a name,
            // which Property joins again.
            token.kind = Token::Kind::Symbol;
            token.text = c;
            ++pos_;
        } else {
            Fail(QStringLiteral("unexpected character '%1'").arg(c));
        }
        return token;
    }

    [[noreturn]] void Fail(const QString& detail) const {
        throw EReadError(source_, line_, detail);
    }

  private:
    void SkipSpace() {
        while (pos_ < text_.size() && text_[pos_].isSpace()) {
            if (text_[pos_] == u'\n')
                ++line_;
            ++pos_;
        }
    }

    // Reads an optional minus, then an optional $ for hexadecimal, then the digits: -$10 gives
    // base 16, digits 10 and the result -16.
    qint64 ReadInteger() {
        const bool negative = text_[pos_] == u'-';
        if (negative)
            ++pos_;
        int base = 10;
        if (pos_ < text_.size() && text_[pos_] == u'$') {
            base = 16;
            ++pos_;
        }
        QString digits;
        // Letters are taken along in either base, so 12ab fails as one bad number instead of being
        // split into 12 and a name. A lone - or $ leaves no digits, which fails the conversion
        // too.
        while (pos_ < text_.size() && text_[pos_].isLetterOrNumber())
            digits += text_[pos_++];
        bool ok = false;
        const qint64 value = digits.toLongLong(&ok, base);
        if (!ok)
            Fail(QStringLiteral("bad number '%1'").arg(digits));
        return negative ? -value : value;
    }

    // Quoted pieces ('' is a quote) and #nnn character codes, written side by side.
    QString ReadString() {
        // One loop turn per piece, with no space between them: 'A'#66'C' gives ABC, and 'It''s'
        // gives It's.
        QString result;
        while (pos_ < text_.size() && (text_[pos_] == u'\'' || text_[pos_] == u'#')) {
            if (text_[pos_] == u'#') {
                ++pos_;
                QString digits;
                while (pos_ < text_.size() && text_[pos_].isDigit())
                    digits += text_[pos_++];
                bool ok = false;
                const uint code = digits.toUInt(&ok);
                // 0x10FFFF is the last Unicode code point. A # without decimal digits also ends
                // here, since an empty string does not convert.
                if (!ok || code > 0x10FFFF)
                    Fail(QStringLiteral("bad character code '#%1'").arg(digits));
                const char32_t ucs4 = code;
                // A code above 0xFFFF becomes two QChars, which is why it goes through fromUcs4
                // and not a single QChar.
                result += QString::fromUcs4(&ucs4, 1);
                continue;
            }
            ++pos_;
            while (true) {
                // A string may not run past its line. Stopping before the newline keeps line_ on
                // the line of the missing quote.
                if (pos_ >= text_.size() || text_[pos_] == u'\n')
                    Fail(QStringLiteral("unterminated string"));
                if (text_[pos_] == u'\'') {
                    // The doubled quote has to be looked for before a single one is taken as the
                    // end, or 'It''s' would close after It.
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\'') {
                        result += u'\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                result += text_[pos_++];
            }
        }
        return result;
    }

    QString source_;
    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

// lexer_ is a member declared before token_, and the constructor body fetches the first token, so
// each rule can rely on token_ being loaded.
class Parser {
  public:
    Parser(const QString& source, const QString& text) : source_(source), lexer_(source, text) {
        Advance();
    }

    TDefinedObject Document() {
        TDefinedObject root = Object();
        if (token_.kind != Token::Kind::End)
            Fail(QStringLiteral("text after the last 'end'"));
        return root;
    }

  private:
    void Advance() { token_ = lexer_.Next(); }

    [[noreturn]] void Fail(const QString& detail) const {
        throw EReadError(source_, token_.line, detail);
    }

    // Keywords are plain names to the lexer and match in any case, so END closes an object, and no
    // property can be called end or object.
    bool IsKeyword(const char* word) const {
        return token_.kind == Token::Kind::Name &&
               token_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    bool IsSymbol(char symbol) const {
        return token_.kind == Token::Kind::Symbol && token_.text == QLatin1Char(symbol);
    }

    void Expect(char symbol) {
        if (!IsSymbol(symbol))
            Fail(QStringLiteral("'%1' expected").arg(QLatin1Char(symbol)));
        Advance();
    }

    QString Name(const QString& what) {
        if (token_.kind != Token::Kind::Name)
            Fail(QStringLiteral("%1 expected").arg(what));
        QString name = token_.text;
        Advance();
        return name;
    }

    // Calls itself for nested objects, each call using up its own 'end'. Properties and children
    // may be mixed in the text; each list keeps its own order, but the order between the two is
    // not kept.
    TDefinedObject Object() {
        if (!IsKeyword("object"))
            Fail(QStringLiteral("'object' expected"));
        TDefinedObject object;
        object.Line = token_.line;
        Advance();
        object.Name = Name(QStringLiteral("an object name"));
        Expect(':');
        object.ClassName = Name(QStringLiteral("a class name"));
        while (!IsKeyword("end")) {
            // Without this check the end of the text would go on to Property, which would complain
            // of a missing property name rather than the missing 'end'.
            if (token_.kind == Token::Kind::End)
                Fail(QStringLiteral("'end' of %1 missing").arg(object.Name));
            if (IsKeyword("object"))
                object.Children.push_back(Object());
            else
                object.Properties.push_back(Property());
        }
        Advance();
        return object;
    }

    TDefinedProperty Property() {
        TDefinedProperty property;
        property.Line = token_.line;
        property.Name = Name(QStringLiteral("a property name"));
        while (IsSymbol('.')) {
            Advance();
            property.Name += u'.' + Name(QStringLiteral("a property name after '.'"));
        }
        Expect('=');
        // The value must start on the line of its property. Otherwise `Caption =` followed by a
        // line `Left = 56` would take Left as the caption's value. The property's own line is
        // reported, since token_ is already on a later one.
        if (token_.line != property.Line || token_.kind == Token::Kind::End)
            throw EReadError(source_, property.Line,
                             QStringLiteral("no value for %1").arg(property.Name));
        property.Value = Value();
        return property;
    }

    TPropertyValue Value() {
        TPropertyValue value;
        switch (token_.kind) {
        case Token::Kind::Integer:
            value.kind = TPropertyValue::Kind::Integer;
            value.integer = token_.integer;
            Advance();
            return value;
        case Token::Kind::Name:
            value.kind = TPropertyValue::Kind::Identifier;
            value.text = token_.text;
            Advance();
            return value;
        case Token::Kind::Text:
            value.kind = TPropertyValue::Kind::Text;
            value.text = token_.text;
            Advance();
            // Strings joined by + may continue on further lines, because the line check in
            // Property covers just the first token of a value.
            while (IsSymbol('+')) {
                Advance();
                if (token_.kind != Token::Kind::Text)
                    Fail(QStringLiteral("a string expected after '+'"));
                value.text += token_.text;
                Advance();
            }
            return value;
        case Token::Kind::Symbol:
            if (IsSymbol('['))
                return Set();
            break;
        case Token::Kind::End:
            break;
        }
        // Reached for a symbol other than [ and for the end of the text. Fail does not return, so
        // no value is needed after it.
        Fail(QStringLiteral("a value expected"));
    }

    // Entered with token_ on the [. An empty set is allowed, but a name must follow each comma, so
    // [a,] fails.
    TPropertyValue Set() {
        TPropertyValue value;
        value.kind = TPropertyValue::Kind::Set;
        Advance();
        if (!IsSymbol(']')) {
            value.items.append(Name(QStringLiteral("a set member")));
            while (IsSymbol(',')) {
                Advance();
                value.items.append(Name(QStringLiteral("a set member")));
            }
        }
        Expect(']');
        return value;
    }

    QString source_;
    Lexer lexer_;
    Token token_;
};

} // namespace

EReadError::EReadError(const QString& source, int line, const QString& detail)
    : std::runtime_error(QStringLiteral("Error reading %1, line %2: %3")
                             .arg(source)
                             .arg(line)
                             .arg(detail)
                             .toStdString()),
      line_(line) {}

// The tree holds its own strings, so it outlives the temporary parser.
TDefinedObject ParseDefinition(const QString& source, const QString& text) {
    return Parser(source, text).Document();
}
