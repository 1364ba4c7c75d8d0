#include "app/SirinaIznosa.h"

#include "data/NaloziModel.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <ranges>

namespace {

// The width a cell needs to show any amount text as long as this one: every digit and
// sign counted as the font's widest digit, with the view's margins on both sides.
int sirinaZaIznos(const QTreeView &lista, const QString &iznos)
{
    const QFontMetrics fm = lista.fontMetrics();
    const QString cifre = QStringLiteral("0123456789");
    const QChar najsiriCifra = *std::ranges::max_element(cifre, {}, [&](QChar c) { return fm.horizontalAdvance(c); });
    QString najsiri = iznos;
    for (QChar &c : najsiri)
        if (c.isDigit() || c == QLatin1Char('-'))
            c = najsiriCifra;
    // The margins the view leaves on each side of a cell's text, and a little room more
    // so that rounding never elides the text.
    const int margina = lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
    return fm.horizontalAdvance(najsiri) + 2 * margina + 4;
}

}  // namespace

SirinaKoloneIznosa::SirinaKoloneIznosa(QTreeView *lista, const NaloziModel *model)
    : QObject(lista), m_lista(lista), m_model(model)
{
    connect(model, &QAbstractItemModel::modelReset, this, [this] { prosiri(0, m_model->rowCount() - 1); });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int prvi, int poslednji) { prosiri(prvi, poslednji); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &gore, const QModelIndex &dole) {
        if (gore.column() <= KolonaIznos && dole.column() >= KolonaIznos)
            prosiri(gore.row(), dole.row());
    });
}

void SirinaKoloneIznosa::prosiri(int prvi, int poslednji)
{
    // Texts of amounts differ in their digits and sign only: the greatest and the least
    // amount give the longest texts, and only those two are formatted.
    const int od = std::max(prvi, 0), kraj = std::min(poslednji, m_model->rowCount() - 1);
    if (kraj < od)
        return;
    const auto redovi = std::views::iota(od, kraj + 1);
    const auto iznos = [this](int red) { return m_model->nalog(red).Iznos; };
    const int redNajveceg = *std::ranges::max_element(redovi, {}, iznos);
    const int redNajmanjeg = *std::ranges::min_element(redovi, {}, iznos);
    const QString a = m_model->tekst(redNajveceg, KolonaIznos), b = m_model->tekst(redNajmanjeg, KolonaIznos);
    const QString *najduzi = a.size() >= b.size() ? &a : &b;
    QHeaderView *zaglavlje = m_lista->header();
    const int potrebno = sirinaZaIznos(*m_lista, *najduzi);
    if (zaglavlje->sectionSize(KolonaIznos) < potrebno)
        zaglavlje->resizeSection(KolonaIznos, potrebno);
}
