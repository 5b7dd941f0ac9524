// COddNameRows: a file dialog's model with rows for the regular files of its
// folder whose names are not UTF-8. Qt's directory listing leaves such names
// out, since it cannot spell them; these rows show them as Qt decodes them
// (U+FFFD for each odd byte), after the folder's other entries, so that the
// user can see and choose them. A row of its own has no source index; its
// path is the shown one, which CFileNameDialog maps back to the bytes.
// Inside platform/ui only.
#pragma once

#include <QDateTime>
#include <QIdentityProxyModel>
#include <QPersistentModelIndex>
#include <QString>
#include <vector>

class QFileSystemModel;

class COddNameRows : public QIdentityProxyModel {
public:
    explicit COddNameRows(QObject* pParent);

    void setSourceModel(QAbstractItemModel* pModel) override;

    QModelIndex index(int nRow, int nColumn, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int nRow, int nColumn, const QModelIndex& idx) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& idx, int nRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& idx) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;

private:
    struct OddFile {
        QString shownName;
        qint64 nSize;
        QDateTime modified;
    };

    bool IsOddRow(const QModelIndex& idx) const { return idx.isValid() && idx.internalPointer() == this; }
    const OddFile& OddFileAt(const QModelIndex& idx) const;
    int SourceRows() const;
    // Reads the odd names of the model's new folder.
    void OnRootPathChanged(const QString& newPath);

    QFileSystemModel* m_pFiles = nullptr;
    QPersistentModelIndex m_sourceRoot;  // the folder that the rows below belong to
    QString m_folder;
    std::vector<OddFile> m_oddFiles;
};
