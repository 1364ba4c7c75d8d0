#include "data/NaloziModel.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

const char *const kNaslovi[BrojKolonaNaloga] = {"Br.", "PLATILAC", "PRIMALAC", "ŠIF.PL.", "IZNOS", "DATUM", "VAL"};

Qt::Alignment poravnanje(int kolona)
{
    switch (kolona) {
    case KolonaSifra:
    case KolonaDatum: return Qt::AlignCenter;
    case KolonaIznos: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

std::string_view pogled(const QByteArray &b) { return std::string_view(b.constData(), size_t(b.size())); }

// a before b in this direction; equal texts are not before each other in either direction.
bool pre(const QByteArray &a, const QByteArray &b, bool opadajuce)
{
    const int c = pogled(a).compare(pogled(b));
    return opadajuce ? c > 0 : c < 0;
}

} // namespace

NaloziModel::NaloziModel(QObject *parent) : QAbstractTableModel(parent) {}

int NaloziModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_redovi.size());
}

int NaloziModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : BrojKolonaNaloga;
}

QVariant NaloziModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_redovi[size_t(index.row())].kolone[size_t(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(poravnanje(index.column()));
    return {};
}

QVariant NaloziModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= BrojKolonaNaloga)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kNaslovi[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(poravnanje(section));
    return {};
}

int NaloziModel::redNaloga(qint32 id) const
{
    for (size_t i = 0; i < m_redovi.size(); ++i)
        if (m_redovi[i].nalog.Id == id)
            return int(i);
    return -1;
}

std::vector<int> NaloziModel::redosled(const std::vector<RedNaloga> &redovi, const Sort &s) const
{
    std::vector<QByteArray> kljucevi;
    kljucevi.reserve(redovi.size());
    for (const RedNaloga &r : redovi)
        kljucevi.push_back(KljucSortiranja(r.kolone[size_t(s.kolona)]));
    std::vector<int> poredak(redovi.size());
    std::iota(poredak.begin(), poredak.end(), 0);
    std::stable_sort(poredak.begin(), poredak.end(),
                     [&](int a, int b) { return pre(kljucevi[size_t(a)], kljucevi[size_t(b)], s.opadajuce); });
    return poredak;
}

void NaloziModel::postaviRedove(std::vector<RedNaloga> redovi)
{
    beginResetModel();
    if (m_sort) {
        const std::vector<int> poredak = redosled(redovi, *m_sort);
        std::vector<RedNaloga> sortirani;
        sortirani.reserve(redovi.size());
        for (int i : poredak)
            sortirani.push_back(std::move(redovi[size_t(i)]));
        m_redovi = std::move(sortirani);
    } else {
        m_redovi = std::move(redovi);
    }
    endResetModel();
}

int NaloziModel::dodajRed(const TNalozi &nalog, const std::array<QString, BrojKolonaNaloga - 1> &podstavke)
{
    RedNaloga r;
    r.nalog = nalog;
    r.kolone[KolonaBr] = TekstRednogBroja(rowCount());
    std::copy(podstavke.begin(), podstavke.end(), r.kolone.begin() + 1);

    int mesto = rowCount();
    if (m_sort) {
        // After the rows it does not sort before, as a stable sort would place it.
        const QByteArray kljuc = KljucSortiranja(r.kolone[size_t(m_sort->kolona)]);
        const bool opadajuce = m_sort->opadajuce;
        const int kolona = m_sort->kolona;
        const auto it = std::upper_bound(m_redovi.begin(), m_redovi.end(), kljuc,
                                         [&](const QByteArray &k, const RedNaloga &red) {
                                             return pre(k, KljucSortiranja(red.kolone[size_t(kolona)]), opadajuce);
                                         });
        mesto = int(it - m_redovi.begin());
    }
    beginInsertRows(QModelIndex(), mesto, mesto);
    m_redovi.insert(m_redovi.begin() + mesto, std::move(r));
    endInsertRows();
    return mesto;
}

void NaloziModel::postaviCeliju(int red, int kolona, const QString &tekst)
{
    m_redovi[size_t(red)].kolone[size_t(kolona)] = tekst;
    const QModelIndex i = index(red, kolona);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void NaloziModel::postaviIznos(int red, double iznos, const QString &tekst)
{
    m_redovi[size_t(red)].nalog.Iznos = iznos;
    postaviCeliju(red, KolonaIznos, tekst);
}

void NaloziModel::ukloniRedove(QList<int> redovi)
{
    std::sort(redovi.begin(), redovi.end());
    redovi.erase(std::unique(redovi.begin(), redovi.end()), redovi.end());
    if (redovi.isEmpty())
        return;

    // Runs of neighbouring rows, each removed as one block from the last to the first;
    // very many scattered rows are taken out in one pass instead.
    QList<std::pair<int, int>> blokovi;
    for (int r : redovi) {
        if (!blokovi.isEmpty() && blokovi.back().second + 1 == r)
            blokovi.back().second = r;
        else
            blokovi.append({r, r});
    }
    if (blokovi.size() <= 64) {
        for (auto it = blokovi.crbegin(); it != blokovi.crend(); ++it) {
            beginRemoveRows(QModelIndex(), it->first, it->second);
            m_redovi.erase(m_redovi.begin() + it->first, m_redovi.begin() + it->second + 1);
            endRemoveRows();
        }
        return;
    }
    beginResetModel();
    std::vector<RedNaloga> ostali;
    ostali.reserve(m_redovi.size() - size_t(redovi.size()));
    qsizetype k = 0;
    for (size_t i = 0; i < m_redovi.size(); ++i) {
        if (k < redovi.size() && redovi[k] == int(i))
            ++k;
        else
            ostali.push_back(std::move(m_redovi[i]));
    }
    m_redovi = std::move(ostali);
    endResetModel();
}

void NaloziModel::ukloniNaloge(const QList<qint32> &idovi)
{
    if (idovi.isEmpty())
        return;
    const QSet<qint32> skup(idovi.begin(), idovi.end());
    QList<int> redovi;
    for (size_t i = 0; i < m_redovi.size(); ++i)
        if (skup.contains(m_redovi[i].nalog.Id))
            redovi.append(int(i));
    ukloniRedove(redovi);
}

void NaloziModel::sortiraj(int kolona, bool opadajuce)
{
    m_sort = Sort{kolona, opadajuce};
    if (m_redovi.empty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> poredak = redosled(m_redovi, *m_sort);
    std::vector<int> novoMesto(poredak.size());
    std::vector<RedNaloga> sortirani;
    sortirani.reserve(m_redovi.size());
    for (size_t i = 0; i < poredak.size(); ++i) {
        novoMesto[size_t(poredak[i])] = int(i);
        sortirani.push_back(std::move(m_redovi[size_t(poredak[i])]));
    }
    m_redovi = std::move(sortirani);

    // Selection and current row follow their rows.
    const QModelIndexList stari = persistentIndexList();
    QModelIndexList novi;
    novi.reserve(stari.size());
    for (const QModelIndex &i : stari)
        novi.append(index(novoMesto[size_t(i.row())], i.column()));
    changePersistentIndexList(stari, novi);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
