/*
 * Turns file names and key names into the bytes of a settings file and back. A file name becomes
 * text, gets an '@' form where plain text would be misread, and then goes through Escaped; reading
 * runs Unescaped first and takes the '@' form apart after it. The two directions mirror each
 * other, so a change to one needs the matching change in the other. Key names have a percent
 * spelling of their own and share none of this.
 */
#include "platform/ui/qt/ProfileValue.h"

#include <QString>
#include <climits>

#include "platform/core/FileName.h"

namespace {

bool IsHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool IsOctDigit(char c) { return c >= '0' && c <= '7'; }

// QSettings' spelling of a text. Text is written as UTF-8 unless bBytes,
// where each character stands for a byte and those above 0x7E are escaped.
QByteArray Escaped(const QString& text, bool bBytes) {
    QByteArray out;
    QString run;  // characters written as UTF-8, kept together for surrogate pairs
    const auto flush = [&] {
        // Converting one half of a surrogate pair alone would lose the character, so the run is
        // only converted where an escape or the end interrupts it.
        out += run.toUtf8();
        run.clear();
    };
    bool bQuotes = false;
    bool bEscapeHexDigit = false;  // a hex digit after \x.. would join the escape
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') bQuotes = true;
        // U+0001 followed by "a" is written \x1\x61, since \x1a would read back as the single
        // character U+001A. The flag stays set, so a further hex digit is escaped as well.
        if (bEscapeHexDigit && IsHexDigit(c)) {
            flush();
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        bEscapeHexDigit = false;
        const char* pszEscape = nullptr;
        switch (c) {
            case '\0':
                pszEscape = "\\0";
                // The reader takes octal digits after a backslash greedily: a NUL and then "1"
                // must become \0\x31, not \01.
                bEscapeHexDigit = true;
                break;
            case '\a': pszEscape = "\\a"; break;
            case '\b': pszEscape = "\\b"; break;
            case '\f': pszEscape = "\\f"; break;
            case '\n': pszEscape = "\\n"; break;
            case '\r': pszEscape = "\\r"; break;
            case '\t': pszEscape = "\\t"; break;
            case '\v': pszEscape = "\\v"; break;
            case '"': pszEscape = "\\\""; break;
            case '\\': pszEscape = "\\\\"; break;
            default: break;
        }
        if (pszEscape != nullptr) {
            flush();
            out += pszEscape;
        } else if (c <= 0x1F || (c >= 0x7F && bBytes)) {
            flush();
            out += "\\x" + QByteArray::number(c, 16);
            bEscapeHexDigit = true;
        } else if (bBytes) {
            out += char(c);
        } else {
            run += qc;
        }
    }
    flush();
    // Outside quotes the reader ends at ';', gives up at ',' and drops blanks at either end.
    if (bQuotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

// The text that a spelling stands for, or false for a list.
bool Unescaped(QByteArrayView value, QString& text) {
    qsizetype i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    QByteArray raw;  // bytes not yet decoded as UTF-8
    const auto flush = [&] {
        text += QString::fromUtf8(raw);
        raw.clear();
    };
    bool bQuoted = false;
    bool bInQuotes = false;
    qsizetype nKeep = 0;  // trailing blanks before this size are kept
    while (i < value.size()) {
        const char c = value[i++];
        if (c == '"') {
            bQuoted = true;
            bInQuotes = !bInQuotes;
            // Pending bytes go into text before anything else is added or measured, which keeps
            // the order and makes text.size() exact.
            flush();
            nKeep = text.size();
        } else if (!bInQuotes && c == ';') {
            break;  // a comment
        } else if (!bInQuotes && c == ',') {
            return false;
        } else if (c != '\\') {
            raw += c;
        } else if (i < value.size()) {
            flush();
            const char e = value[i++];
            // Pairs of a code letter and the character it stands for; the loop steps by two, so
            // only the letters are compared. NUL cannot be in the table, as it would end the loop,
            // and \0 goes through the octal branch instead.
            static constexpr char kCodes[] = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
            const char* pCode = nullptr;
            for (const char* p = kCodes; *p != '\0'; p += 2) {
                if (*p == e) pCode = p;
            }
            // An escape adds one UTF-16 unit, not a byte: \xe9 gives U+00E9. A code too long for
            // 16 bits keeps its low ones, so \x12345 gives U+2345. An unknown letter adds nothing.
            char16_t code = 0;
            if (pCode != nullptr) {
                text += QChar(pCode[1]);
            } else if (e == 'x') {
                while (i < value.size() && HexValue(value[i]) >= 0) code = char16_t(code * 16 + HexValue(value[i++]));
                text += QChar(code);
            } else if (IsOctDigit(e)) {
                code = char16_t(e - '0');
                while (i < value.size() && IsOctDigit(value[i])) code = char16_t(code * 8 + (value[i++] - '0'));
                text += QChar(code);
            }
            // A blank spelled as an escape was meant. In a\t followed by two spaces, nKeep is 2
            // after the tab, so the trimming below takes the spaces and leaves the tab.
            nKeep = text.size();
        }
    }
    flush();
    if (!bQuoted) {
        qsizetype n = text.size();
        while (n > nKeep && (text[n - 1] == u' ' || text[n - 1] == u'\t')) --n;
        text.truncate(n);
    }
    return true;
}

}  // namespace

QByteArray FileNameToProfileValue(const std::wstring& pathName) {
    const std::string bytes = AfxFileNameToBytes(pathName);
    const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
    const QString text = QString::fromUtf8(raw);
    // Bytes that do not survive the round trip are not UTF-8. Latin-1 maps each byte to the
    // character of the same number, so a lone byte E9 is written as @ByteArray(\xe9).
    if (text.toUtf8() != raw) return Escaped(QStringLiteral("@ByteArray(") + QString::fromLatin1(raw) + u')', true);
    // A leading '@' marks a typed value, so a name's own is doubled: "@home" becomes "@@home".
    return Escaped(text.startsWith(u'@') ? u'@' + text : text, false);
}

std::wstring FileNameFromProfileValue(QByteArrayView value) {
    QString text;
    if (!Unescaped(value, text)) return L"";
    QByteArray bytes;
    if (text.startsWith(QStringLiteral("@ByteArray(")) && text.endsWith(u')')) {
        // The prefix has 11 characters and ends in '(', so it cannot overlap the ')' and the
        // shortest match has 12. Any other single '@' form leaves bytes empty and is refused
        // below.
        bytes = QStringView(text).sliced(11).chopped(1).toLatin1();
    } else if (text.startsWith(QStringLiteral("@@"))) {
        bytes = QStringView(text).sliced(1).toUtf8();
    } else if (!text.startsWith(u'@')) {
        bytes = text.toUtf8();
    }
    // PATH_MAX counts the closing NUL, so a name of exactly that many bytes is already too long.
    if (bytes.isEmpty() || bytes.contains('\0') || bytes.size() >= PATH_MAX) return L"";
    return AfxFileNameFromBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QByteArray ProfileKeySpelling(const QString& name) {
    QByteArray out;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if ((c < 0x80 && qc.isLetterOrNumber()) || c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c == '/') {
            out += '\\';
        } else {
            // A space becomes %20, U+0151 becomes %U0151. 'U' is no hex digit, so the two forms
            // cannot be confused, and '%' itself becomes %25.
            const QByteArray hex = QByteArray::number(c, 16).toUpper();
            out += c <= 0xFF ? '%' + hex.rightJustified(2, '0') : "%U" + hex.rightJustified(4, '0');
        }
    }
    return out;
}

QString ProfileKeyFromSpelling(QByteArrayView spelling) {
    const QString text = QString::fromUtf8(spelling);
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            name += u'/';
            continue;
        }
        const qsizetype nDigits = i + 1 < text.size() && text[i + 1] == u'U' ? 4 : 2;
        const qsizetype first = i + 1 + (nDigits == 4 ? 1 : 0);
        bool bOk = false;
        const ushort code = c == u'%' && first + nDigits <= text.size()
                                ? QStringView(text).sliced(first, nDigits).toUShort(&bOk, 16)
                                : 0;
        // A '%' without enough hex digits after it stands for itself, so "%4" at the end stays
        // "%4".
        if (!bOk) {
            name += c;
            continue;
        }
        name += QChar(code);
        // Stops on the last digit, as the loop steps on: for %20 at 0, first is 1 and i becomes 2.
        i = first + nDigits - 1;
    }
    return name;
}
