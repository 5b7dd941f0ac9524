#include "platform/ui/qt/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

#include "platform/ui/qt/ProfileValue.h"
#include "platform/ui/qt/QtText.h"

namespace {

// No line of an owned key that is longer can hold a path within the
// system's limit: the file spells each byte of a path with at most 6
// characters. Longer lines are never held whole.
constexpr qsizetype kMaxHead = 8 * PATH_MAX;
constexpr qsizetype kPiece = 64 * 1024;

std::wstring SystemError(int nError) { return FromQString(QString::fromLocal8Bit(std::strerror(nError))); }

// The line as INI reads it: its kind, and for a group its name, for an
// entry its key and value.
struct IniLine {
    enum Kind { Blank, Comment, Group, Entry, Other } kind = Other;
    QString name;          // a group's name, an entry's key
    QByteArrayView value;  // an entry's value, without the line end
};

IniLine ReadIniLine(QByteArrayView head, bool bWhole) {
    if (bWhole && head.endsWith('\n')) head.chop(1);
    if (bWhole && head.endsWith('\r')) head.chop(1);
    head = head.trimmed();
    IniLine line;
    if (head.isEmpty()) {
        line.kind = bWhole ? IniLine::Blank : IniLine::Other;
    } else if (head[0] == ';' || head[0] == '#') {
        line.kind = IniLine::Comment;
    } else if (head[0] == '[') {
        line.kind = IniLine::Group;
        const qsizetype end = head.indexOf(']');
        // A name too long to be read whole is no group of ours.
        if (bWhole) line.name = ProfileKeyFromSpelling(head.sliced(1, (end < 0 ? head.size() : end) - 1).trimmed());
    } else if (const qsizetype equals = head.indexOf('='); equals > 0) {
        line.kind = IniLine::Entry;
        line.name = ProfileKeyFromSpelling(head.first(equals).trimmed());
        line.value = bWhole ? head.sliced(equals + 1) : QByteArrayView();
    }
    return line;
}

// Reads the file in pieces and calls onLine for each line with its first
// bytes (up to kMaxHead, line end included) and whether they are the whole
// line; when it returns true, the rest of a longer line goes to put. Empty,
// or why the file is no INI file or could not be read; bEnded tells whether
// its last line has its newline.
std::wstring ScanLines(int fd, const std::function<bool(QByteArrayView, bool)>& onLine,
                       const std::function<void(QByteArrayView)>& put, bool& bEnded) {
    bEnded = true;
    QByteArray piece(kPiece, Qt::Uninitialized);
    QByteArray head;
    bool bInRest = false;  // in the rest of a line longer than kMaxHead
    bool bKeepRest = false;
    for (;;) {
        const ssize_t nRead = read(fd, piece.data(), std::size_t(kPiece));
        if (nRead < 0 && errno == EINTR) continue;
        if (nRead < 0) return SystemError(errno);
        if (nRead == 0) break;
        const QByteArrayView bytes(piece.constData(), qsizetype(nRead));
        if (bytes.contains('\0')) return L"it holds a NUL byte";
        bEnded = bytes.endsWith('\n');
        qsizetype pos = 0;
        while (pos < bytes.size()) {
            const qsizetype newline = bytes.indexOf('\n', pos);
            const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
            if (bInRest) {
                if (bKeepRest) put(bytes.sliced(pos, end - pos));
                bInRest = newline < 0;
                pos = end;
                continue;
            }
            if (head.isEmpty() && end - pos <= kMaxHead && newline >= 0) {  // the common case: no copy
                onLine(bytes.sliced(pos, end - pos), true);
                pos = end;
                continue;
            }
            const qsizetype nTake = std::min(end - pos, kMaxHead - head.size());
            head.append(bytes.constData() + pos, nTake);
            pos += nTake;
            if (head.endsWith('\n')) {
                onLine(head, true);
                head.clear();
            } else if (head.size() == kMaxHead) {
                bKeepRest = onLine(head, false);
                bInRest = true;
                head.clear();
            }
        }
    }
    if (!head.isEmpty() && !bInRest) onLine(head, true);
    return L"";
}

// Opens the file to read, following links; fd -1 with no reason when
// nothing is there.
int OpenToRead(const QString& path, std::wstring& why) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) why = SystemError(errno);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        why = SystemError(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = L"it is no regular file";
    }
    if (why.empty()) return fd;
    close(fd);
    return -1;
}

// Follows the file's lines: which group they are in, whether the file reads
// as INI, and which lines are owned.
class CIniFollower {
public:
    explicit CIniFollower(const ProfileGroup& group) : m_group(group) {}

    // The line's reading; with the file's first line, its byte-order mark
    // is passed over.
    IniLine Follow(QByteArrayView head, bool bWhole) {
        if (m_nLines++ == 0 && head.startsWith("\xEF\xBB\xBF")) head = head.sliced(3);
        if (bWhole && m_eol.isEmpty() && head.endsWith('\n')) m_eol = head.endsWith("\r\n") ? "\r\n" : "\n";
        // Another group's entries are only passed over: their names are
        // not read.
        const QByteArrayView trimmed = head.trimmed();
        m_bLastBlank = bWhole && trimmed.isEmpty();
        if (m_bSeenContent && !m_bInGroup && !trimmed.startsWith('[')) return IniLine{};
        IniLine line = ReadIniLine(head, bWhole);
        if (line.kind == IniLine::Group) m_bInGroup = line.name == m_group.name;
        if (!m_bSeenContent && line.kind != IniLine::Blank && line.kind != IniLine::Comment) {
            m_bSeenContent = true;
            m_bIni = line.kind == IniLine::Group;
        }
        return line;
    }
    bool IsOwned(const IniLine& line) const {
        return m_bInGroup && line.kind == IniLine::Entry && m_group.keys.contains(line.name);
    }
    bool ReadsAsIni() const { return !m_bSeenContent || m_bIni; }

    QByteArray Eol() const { return m_eol.isEmpty() ? QByteArray("\n") : m_eol; }
    bool IsEmpty() const { return m_nLines == 0; }
    bool LastBlank() const { return m_bLastBlank; }

private:
    const ProfileGroup& m_group;
    qsizetype m_nLines = 0;
    QByteArray m_eol;
    bool m_bInGroup = false;
    bool m_bSeenContent = false;
    bool m_bIni = false;
    bool m_bLastBlank = false;
};

constexpr const wchar_t* kNotIni = L"it does not read as an INI file";

}  // namespace

ProfileEntries ReadProfileEntries(const QString& path, const ProfileGroup& group) {
    ProfileEntries read;
    const int fd = OpenToRead(path, read.why);
    if (fd < 0) {
        read.bRefused = !read.why.empty();
        return read;
    }
    CIniFollower follower(group);
    bool bEnded = true;
    read.why = ScanLines(
        fd,
        [&](QByteArrayView head, bool bWhole) {
            const IniLine line = follower.Follow(head, bWhole);
            if (follower.IsOwned(line)) read.values[line.name] = line.value.toByteArray();
            return false;
        },
        [](QByteArrayView) {}, bEnded);
    close(fd);
    if (read.why.empty() && !follower.ReadsAsIni()) read.why = kNotIni;
    read.bRefused = !read.why.empty();
    if (read.bRefused) read.values.clear();
    return read;
}

std::wstring ReplaceProfileEntries(const QString& path, const ProfileGroup& group,
                                   const std::vector<std::pair<QString, QByteArray>>& entries) {
    const ProfileEntries now = ReadProfileEntries(path, group);
    if (now.bRefused) return now.why;
    if (now.values == std::map<QString, QByteArray>(entries.begin(), entries.end())) return L"";

    std::wstring why;
    const int fd = OpenToRead(path, why);
    if (!why.empty()) return why;
    QSaveFile file(path);  // follows a link to its target
    if (!file.open(QIODevice::WriteOnly)) {
        if (fd >= 0) close(fd);
        return FromQString(file.errorString());
    }
    CIniFollower follower(group);
    // Buffered writes report a failure (a full disk) only later, and a short
    // write not at all: each is checked, and the file is flushed before it
    // replaces the old one.
    bool bFailed = false;
    const auto put = [&](QByteArrayView bytes) {
        if (!bFailed && file.write(bytes.constData(), bytes.size()) != bytes.size()) bFailed = true;
    };
    bool bWritten = false;
    const auto putEntries = [&] {
        for (const auto& [key, value] : entries) put(ProfileKeySpelling(key) + '=' + value + follower.Eol());
        bWritten = true;
    };
    bool bEnded = true;
    if (fd >= 0) {
        why = ScanLines(
            fd,
            [&](QByteArrayView head, bool bWhole) {
                const IniLine line = follower.Follow(head, bWhole);
                if (follower.IsOwned(line)) return false;
                put(head);
                if (line.kind == IniLine::Group && line.name == group.name && !bWritten) {
                    if (!head.endsWith('\n')) put(follower.Eol());
                    putEntries();
                }
                return true;
            },
            put, bEnded);
        close(fd);
        if (why.empty() && !follower.ReadsAsIni()) why = kNotIni;
        if (!why.empty()) {
            file.cancelWriting();
            return why;
        }
    }
    if (!bWritten && !entries.empty()) {
        if (!bEnded) put(follower.Eol());
        if (!follower.IsEmpty() && !follower.LastBlank()) put(follower.Eol());
        put('[' + ProfileKeySpelling(group.name) + ']' + follower.Eol());
        putEntries();
    }
    if (bFailed || !file.flush()) {
        const std::wstring error = FromQString(file.errorString());
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return FromQString(file.errorString());
    return L"";
}
