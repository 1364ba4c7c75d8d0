/*
 * Adapts the compact rows to Qt's table model. When running numbers are on, column 0 is built from
 * each row's number, and model column k shows text k-1. Single-row edits send insert or change
 * notifications, while a fill or a removal resets the whole model.
 */
#include "data/RegistarModel.h"

#include <algorithm>

namespace {

// A row's texts as UTF-8, viewed as the compact rows take them.
struct Utf8Tekstovi
{
    // The views point into the arrays in utf8, so raspon() may be used only while this object
    // lives.
    explicit Utf8Tekstovi(const QStringList &tekstovi)
    {
        for (const QString &t : tekstovi)
            utf8.append(t.toUtf8());
        for (const QByteArray &b : utf8)
            pogledi.append(QByteArrayView(b));
    }
    std::span<const QByteArrayView> raspon() const { return {pogledi.constData(), size_t(pogledi.size())}; }
    QList<QByteArray> utf8;
    QList<QByteArrayView> pogledi;
};

}  // namespace

RegistarModel::RegistarModel(const QStringList &zaglavlja, bool redniBrojevi, QObject *parent)
    : QAbstractTableModel(parent), m_zaglavlja(zaglavlja), m_redniBrojevi(redniBrojevi),
      m_redovi(int(zaglavlja.size()) - (redniBrojevi ? 1 : 0))
{}

int RegistarModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_redovi.brojRedova(); }

int RegistarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_zaglavlja.size());
}

QString RegistarModel::tekst(int red, int kolona) const
{
    if (!m_redniBrojevi)
        return m_redovi.tekst(red, kolona);
    if (kolona == 0)
        return QString::number(m_redovi.redniBroj(red)) + QLatin1Char('.');
    return m_redovi.tekst(red, kolona - 1);
}

QVariant RegistarModel::data(const QModelIndex &index, int role) const
{
    // Indexes beyond the rows or headers give an empty value instead of reaching the unchecked row
    // access.
    if (!index.isValid() || index.row() >= m_redovi.brojRedova() || index.column() >= m_zaglavlja.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return tekst(index.row(), index.column());
    return {};
}

QVariant RegistarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_zaglavlja.size())
        return m_zaglavlja[section];
    return {};
}

void RegistarModel::postaviRedove(RedoviRegistra redovi)
{
    beginResetModel();
    m_redovi = std::move(redovi);
    endResetModel();
}

void RegistarModel::dodajRed(qint64 vrednost, const QStringList &tekstovi)
{
    const int red = m_redovi.brojRedova();
    const Utf8Tekstovi t(tekstovi);
    // Inserting at the current row count makes this an append notification.
    beginInsertRows(QModelIndex(), red, red);
    m_redovi.dodaj(vrednost, t.raspon());
    endInsertRows();
}

void RegistarModel::postaviRed(int red, qint64 vrednost, const QStringList &tekstovi)
{
    // The temporary Utf8Tekstovi lives to the end of the full expression, so its views stay valid
    // for the whole postavi call.
    m_redovi.postavi(red, vrednost, Utf8Tekstovi(tekstovi).raspon());
    // The whole row is signalled, number column included.
    emit dataChanged(index(red, 0), index(red, columnCount() - 1));
}

void RegistarModel::ukloniRedove(QList<int> redovi)
{
    // Sorting, removing duplicates and dropping positions out of range meet the precondition of
    // RedoviRegistra::ukloni. Example: {5,2,2,-1} with 4 rows becomes {2}.
    std::sort(redovi.begin(), redovi.end());
    redovi.erase(std::unique(redovi.begin(), redovi.end()), redovi.end());
    redovi.removeIf([this](int r) { return r < 0 || r >= m_redovi.brojRedova(); });
    if (redovi.isEmpty())
        return;
    // One reset replaces a removal notification per row, since the removed positions need not be
    // contiguous.
    beginResetModel();
    m_redovi.ukloni(std::vector<int>(redovi.begin(), redovi.end()));
    endResetModel();
}
