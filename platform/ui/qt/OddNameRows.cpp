/*
 * Appends extra rows behind a folder's source rows in an identity proxy model. A change of root
 * path starts a scan of the folder with readdir, and what it finds is kept in a vector. An index
 * whose internal pointer is the model itself marks an extra row and is answered from that vector;
 * other indexes go to the base class. An extra row's number is the source's row count plus its
 * place in the vector.
 */
#include "platform/ui/qt/OddNameRows.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>
#include <algorithm>
#include <memory>

namespace {

// A name that Qt's decoding cannot give back: not UTF-8.
bool IsOddName(const char* pszName) {
    // The name goes through QString and back: the bytes 61 FF decode to "a" and U+FFFD, which
    // encode as 61 EF BF BD, so they differ and the name is odd.
    const QByteArray bytes(pszName);
    return QFile::encodeName(QFile::decodeName(bytes)) != bytes;
}

}  // namespace

COddNameRows::COddNameRows(QObject* pParent) : QIdentityProxyModel(pParent) {}

void COddNameRows::setSourceModel(QAbstractItemModel* pModel) {
    if (m_pFiles != nullptr) disconnect(m_pFiles, nullptr, this, nullptr);
    QIdentityProxyModel::setSourceModel(pModel);
    m_pFiles = qobject_cast<QFileSystemModel*>(pModel);
    if (m_pFiles == nullptr) return;
    connect(m_pFiles, &QFileSystemModel::rootPathChanged, this, &COddNameRows::OnRootPathChanged);
    // The signal tells of later changes only, so the folder already set is scanned here.
    OnRootPathChanged(m_pFiles->rootPath());
}

int COddNameRows::SourceRows() const { return m_pFiles->rowCount(m_sourceRoot); }

const COddNameRows::OddFile& COddNameRows::OddFileAt(const QModelIndex& idx) const {
    // Only for an index that passes IsOddRow: with 10 source rows, row 12 is m_oddFiles[2]. The
    // source is counted anew each time, as its rows may change.
    return m_oddFiles[std::size_t(idx.row() - SourceRows())];
}

QModelIndex COddNameRows::index(int nRow, int nColumn, const QModelIndex& parent) const {
    // Without the isValid test, an invalid parent would equal an unset root, and the top level
    // would be taken for the folder.
    if (m_sourceRoot.isValid() && mapToSource(parent) == m_sourceRoot && nRow >= SourceRows() && nColumn >= 0 &&
        nColumn < columnCount(parent)) {
        if (nRow - SourceRows() >= int(m_oddFiles.size())) return {};
        return createIndex(nRow, nColumn, const_cast<COddNameRows*>(this));
    }
    return QIdentityProxyModel::index(nRow, nColumn, parent);
}

QModelIndex COddNameRows::parent(const QModelIndex& child) const {
    return IsOddRow(child) ? mapFromSource(m_sourceRoot) : QIdentityProxyModel::parent(child);
}

QModelIndex COddNameRows::sibling(int nRow, int nColumn, const QModelIndex& idx) const {
    // Goes by way of the shared parent, since an odd row has no source index to find its
    // neighbours from.
    return index(nRow, nColumn, parent(idx));
}

int COddNameRows::rowCount(const QModelIndex& parent) const {
    // Must come first: an odd row maps to the invalid index, for which the source would count its
    // top level.
    if (IsOddRow(parent)) return 0;
    const int nRows = QIdentityProxyModel::rowCount(parent);
    const bool bRoot = m_sourceRoot.isValid() && mapToSource(parent) == m_sourceRoot;
    return bRoot ? nRows + int(m_oddFiles.size()) : nRows;
}

bool COddNameRows::hasChildren(const QModelIndex& parent) const {
    return !IsOddRow(parent) && QIdentityProxyModel::hasChildren(parent);
}

QModelIndex COddNameRows::mapToSource(const QModelIndex& proxyIndex) const {
    return IsOddRow(proxyIndex) ? QModelIndex() : QIdentityProxyModel::mapToSource(proxyIndex);
}

Qt::ItemFlags COddNameRows::flags(const QModelIndex& idx) const {
    if (!IsOddRow(idx)) return QIdentityProxyModel::flags(idx);
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QVariant COddNameRows::data(const QModelIndex& idx, int nRole) const {
    if (!IsOddRow(idx)) return QIdentityProxyModel::data(idx, nRole);
    const OddFile& file = OddFileAt(idx);
    // The columns of QFileSystemModel: name, size, type, date modified.
    switch (nRole) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            switch (idx.column()) {
                case 0: return file.shownName;
                case 1: return QLocale::system().formattedDataSize(file.nSize);
                case 2: return tr("File");
                case 3: return QLocale::system().toString(file.modified, QLocale::ShortFormat);
                default: return {};
            }
        case Qt::DecorationRole:
            if (idx.column() != 0 || m_pFiles->iconProvider() == nullptr) return {};
            return m_pFiles->iconProvider()->icon(QAbstractFileIconProvider::File);
        case Qt::TextAlignmentRole:
            if (idx.column() == 1) return QVariant::fromValue(Qt::AlignTrailing | Qt::AlignVCenter);
            return {};
        case QFileSystemModel::FilePathRole: return m_folder + u'/' + file.shownName;
        case QFileSystemModel::FileNameRole: return file.shownName;
        default: return {};
    }
}

void COddNameRows::OnRootPathChanged(const QString& newPath) {
    if (!m_oddFiles.empty()) {
        // The old rows go while m_sourceRoot still names the old folder: with 10 source rows and 3
        // odd ones, rows 10 to 12.
        const int nFirst = SourceRows();
        beginRemoveRows(mapFromSource(m_sourceRoot), nFirst, nFirst + int(m_oddFiles.size()) - 1);
        m_oddFiles.clear();
        endRemoveRows();
    }
    m_folder = newPath;
    m_sourceRoot = m_pFiles->index(newPath);
    if (!m_sourceRoot.isValid()) return;

    std::vector<OddFile> found;
    const QByteArray folder = QFile::encodeName(newPath);
    const bool bHidden = m_pFiles->filter().testFlag(QDir::Hidden);
    const std::unique_ptr<DIR, int (*)(DIR*)> pDir(opendir(folder.constData()), closedir);
    while (const dirent* pEntry = pDir != nullptr ? readdir(pDir.get()) : nullptr) {
        if (!IsOddName(pEntry->d_name) || (pEntry->d_name[0] == '.' && !bHidden)) continue;
        struct stat st {};
        const QByteArray path = folder + '/' + pEntry->d_name;
        // stat follows links, so a link to a regular file gets a row, while a dangling one is
        // skipped.
        if (stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        found.push_back(
            {QFile::decodeName(pEntry->d_name), qint64(st.st_size), QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec)});
    }
    if (found.empty()) return;
    std::sort(found.begin(), found.end(), [](const OddFile& a, const OddFile& b) { return a.shownName < b.shownName; });
    const int nFirst = SourceRows();
    beginInsertRows(mapFromSource(m_sourceRoot), nFirst, nFirst + int(found.size()) - 1);
    // Filled between begin and end, because rowCount takes the vector's size into account at once.
    m_oddFiles = std::move(found);
    endInsertRows();
}
