#include "data/UslovIdova.h"

#include "data/BazaNaloga.h"
#include "platform/Database.h"

#include <algorithm>

namespace {

// A range read costs about a quarter of what a listed id does: read the range when it
// holds at most this many rows for each id.
constexpr qint64 kRedovaPoIdu = 4;

}  // namespace

UslovIdova::UslovIdova(const QList<qint32> &ids)
{
    if (!ids.isEmpty()) {
        const auto [min, max] = std::minmax_element(ids.begin(), ids.end());
        const qint64 raspon = qint64(*max) - *min + 1;
        if (raspon <= kRedovaPoIdu * ids.size()) {
            m_od = *min;
            m_do = *max;
            m_izabran.assign(size_t(raspon), false);
            for (const qint32 id : ids)
                m_izabran[size_t(qint64(id) - m_od)] = true;
            m_sql = QStringLiteral("id between :id_od and :id_do");
            return;
        }
    }
    m_sql = QStringLiteral("id in (") + TekstListeId(ids) + QStringLiteral(")");
}

void UslovIdova::vezi(DbQuery &upit) const
{
    if (m_izabran.empty())
        return;
    upit.paramByName(QStringLiteral("id_od")).setAsInt64(m_od);
    upit.paramByName(QStringLiteral("id_do")).setAsInt64(m_do);
}
