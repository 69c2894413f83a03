/*
 * Serves the hit list to a Qt view through two vectors: m_rader holds the rows, and m_ordning
 * holds, for each shown row, its place in m_rader. Everything that takes a row number means the
 * shown row and goes through m_ordning. Replacing or removing rows rebuilds both vectors inside a
 * model reset, while sorting rearranges only m_ordning and moves the persistent indexes along. The
 * two must have the same length whenever the view can read them.
 */
#include "traffmodell.h"

#include "core/text.h"

#include "listview/listmodell.h"

#include <algorithm>
#include <numeric>

#include <QSet>

Traffmodell::Traffmodell(QObject* parent) : QAbstractTableModel(parent)
{
    m_rubriker = {QStringLiteral("Nr"), QStringLiteral("Titel"), QStringLiteral("---"), QStringLiteral("Filmlista"),
                  QStringLiteral("Filmnr")};
}

// The table is flat: a valid parent is a cell, and cells have no children.
int Traffmodell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : antal(); }

int Traffmodell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : k_kolumner; }

// A list number outside m_filmlistor gives an empty text. The row itself is not checked, so r must
// lie between 0 and antal() - 1.
QString Traffmodell::filmlista(int r) const
{
    const qint32 i = rad(r).lista;
    return i >= 0 && i < m_filmlistor.size() ? m_filmlistor[i] : QString();
}

QString Traffmodell::text(int r, int kolumn) const
{
    const Träffrad& t = rad(r);
    switch (kolumn) {
    case 0: return t.nr;
    case 1: return t.titel;
    case 2: return t.värde;
    case 3: return filmlista(r);
    case 4: return QString::number(t.filmnr);
    default: return QString();
    }
}

QVariant Traffmodell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= antal())
        return {};
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() == 2))
        return text(index.row(), index.column());
    if (role == Qt::DecorationRole && index.column() == 0) {
        const int ikon = rad(index.row()).ikon;
        // Icon numbers 1 to 3 sit in slots 0 to 2; any other number, or an icon not set, gives no
        // decoration.
        if (ikon >= 1 && ikon <= 3 && !m_ikoner[size_t(ikon - 1)].isNull())
            return m_ikoner[size_t(ikon - 1)];
    }
    return {};
}

QVariant Traffmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A header names a data field by the user's title: cut to a line, whole in
    // its tooltip.
    if (orientation == Qt::Horizontal && section >= 0 && section < k_kolumner) {
        const QString& rubrik = m_rubriker[size_t(section)];
        if (role == Qt::DisplayRole)
            return Module2::kortad_rubrik(rubrik);
        if (role == Qt::ToolTipRole && Module2::kortad_rubrik(rubrik) != rubrik)
            return rubrik;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void Traffmodell::sätt(std::vector<Träffrad> rader, QStringList filmlistor)
{
    beginResetModel();
    m_rader = std::move(rader);
    m_filmlistor = std::move(filmlistor);
    m_ordning.resize(m_rader.size());
    std::iota(m_ordning.begin(), m_ordning.end(), 0);
    // The rows stand in the order they came, so no column counts as sorted.
    m_sortering = -1;
    endResetModel();
}

void Traffmodell::töm() { sätt({}, {}); }

// With stored rows 0001, 0002, 0003 shown in the order 2, 0, 1, removing 0001 makes ny_plats -1,
// 0, 1 and the new order 1, 0: 0003 still comes before 0002. The sort column is kept, since the
// remaining rows are still in its order.
void Traffmodell::ta_bort_volymer(const QStringList& nummer)
{
    const QSet<QString> borta(nummer.begin(), nummer.end());
    beginResetModel();
    // Each row kept gets its new index; the shown order keeps the rows kept.
    std::vector<qint32> ny_plats(m_rader.size(), -1);
    std::vector<Träffrad> kvar;
    for (size_t i = 0; i < m_rader.size(); ++i)
        if (!borta.contains(m_rader[i].nr)) {
            ny_plats[i] = qint32(kvar.size());
            kvar.push_back(std::move(m_rader[i]));
        }
    std::vector<qint32> ordning;
    for (qint32 i : m_ordning)
        if (ny_plats[size_t(i)] >= 0)
            ordning.push_back(ny_plats[size_t(i)]);
    m_rader = std::move(kvar);
    m_ordning = std::move(ordning);
    endResetModel();
}

void Traffmodell::sätt_rubrik(int kolumn, const QString& text)
{
    if (kolumn < 0 || kolumn >= k_kolumner || m_rubriker[size_t(kolumn)] == text)
        return;
    m_rubriker[size_t(kolumn)] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, kolumn, kolumn);
}

void Traffmodell::sortera(int kolumn)
{
    if (kolumn < 0 || kolumn >= k_kolumner)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Fetched after the signal, because views may make persistent indexes in answer to it, and
    // before m_ordning changes.
    const QModelIndexList gamla = persistentIndexList();
    std::vector<qint32> före = m_ordning;

    // As the main list sorts: the texts as texts (so "10" comes before "2"),
    // letter case ignored, å, ä and ö after z.
    auto text = [&](const Träffrad& t) -> QString {
        switch (kolumn) {
        case 0: return t.nr;
        case 1: return t.titel;
        case 2: return t.värde;
        case 3: return t.lista >= 0 && t.lista < m_filmlistor.size() ? m_filmlistor[t.lista] : QString();
        default: return QString::number(t.filmnr);
        }
    };
    // One text per stored row, made once, so that comparisons do not build strings again and
    // again.
    std::vector<QString> texter;
    texter.reserve(m_rader.size());
    for (const Träffrad& t : m_rader)
        texter.push_back(text(t));
    // The sort starts from the present order and is stable: sorting by title and then by film list
    // leaves the titles in order within each list.
    std::stable_sort(m_ordning.begin(), m_ordning.end(), [&](qint32 a, qint32 b) {
        return listview::jämför_text(texter[size_t(a)], texter[size_t(b)]) < 0;
    });
    m_sortering = kolumn;

    // Persistent indexes (the current row) follow their rows.
    std::vector<qint32> plats(m_ordning.size());
    for (qint32 r = 0; r < qint32(m_ordning.size()); ++r)
        plats[size_t(m_ordning[size_t(r)])] = r;
    QModelIndexList nya;
    // From old shown row to stored row to new shown row. If the order goes from 0, 1, 2 to 2, 0,
    // 1, a current row 0 is stored row 0, and plats gives it row 1.
    for (const QModelIndex& i : gamla)
        nya << index(plats[size_t(före[size_t(i.row())])], i.column());
    changePersistentIndexList(gamla, nya);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
