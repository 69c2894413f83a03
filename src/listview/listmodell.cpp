#include "listmodell.h"

#include "core/text.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace listview {

namespace {

// Sort weight of one character, order-preserving in 16 bits: letter case
// folded, å ä ö placed right after z in that order (æ as ä, ø as ö), every
// other character by its folded code.
inline char16_t vikt(char16_t c)
{
    if (c < 0x7B)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    switch (c) {
    case u'å': case u'Å': return 0x7B;
    case u'ä': case u'Ä': case u'æ': case u'Æ': return 0x7C;
    case u'ö': case u'Ö': case u'ø': case u'Ø': return 0x7D;
    default: break;
    }
    char32_t f = c < 0x80 ? c : QChar::toCaseFolded(char32_t(c));
    if (f >= 0xFFFC)
        return 0xFFFF;
    return char16_t(f + 3);
}

// The weights of every row's text in one buffer, and for each row its place in
// it; two keys compare as their texts do.
struct Viktnycklar {
    std::vector<char16_t> vikter;
    std::vector<qsizetype> start;  // one more than there are rows: the end

    QStringView nyckel(size_t i) const
    {
        return QStringView(vikter.data() + start[i], start[i + 1] - start[i]);
    }
};

// The first twelve weights of a key in three numbers, the first weight in the
// highest bits, blanks past its end as 0. When two of them differ they order
// their keys as the whole keys do (a key that ends first has 0 where the other
// has a weight, or both have 0 and the shorter sorts first anyway); when they
// are equal only the whole keys tell.
struct Förled {
    std::array<quint64, 3> del{};

    explicit Förled(QStringView k)
    {
        for (qsizetype i = 0; i < 12; ++i) {
            quint64& d = del[size_t(i / 4)];
            d = (d << 16) | (i < k.size() ? quint64(k[i].unicode()) : 0);
        }
    }
    Förled() = default;
};

} // namespace

int jämför_text(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        const char16_t vx = vikt(x), vy = vikt(y);
        if (vx != vy)
            return vx < vy ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

Listmodell::Listmodell(QObject* förälder) : QAbstractTableModel(förälder) {}

int Listmodell::rowCount(const QModelIndex& förälder) const
{
    return förälder.isValid() ? 0 : int(m_rader.size());
}

int Listmodell::columnCount(const QModelIndex& förälder) const
{
    return förälder.isValid() ? 0 : int(m_rubriker.size());
}

QVariant Listmodell::data(const QModelIndex& index, int roll) const
{
    if (!index.isValid() || index.row() >= int(m_rader.size()))
        return {};
    const Listrad& r = m_rader[size_t(index.row())];
    switch (roll) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (roll == Qt::ToolTipRole && index.column() != 0)
            return {};
        return r.kolumntext(index.column());
    case IkonRoll:
        return r.ikon();
    default:
        return {};
    }
}

QVariant Listmodell::headerData(int sektion, Qt::Orientation riktning, int roll) const
{
    // A header names a data field by the user's title: cut to a line, so that no
    // column is sized to a long title, and whole in its tooltip.
    if (riktning == Qt::Horizontal && sektion >= 0 && sektion < m_rubriker.size()) {
        if (roll == Qt::DisplayRole)
            return Module2::kortad_rubrik(m_rubriker[sektion]);
        if (roll == Qt::ToolTipRole && Module2::kortad_rubrik(m_rubriker[sektion]) != m_rubriker[sektion])
            return m_rubriker[sektion];
    }
    return QAbstractTableModel::headerData(sektion, riktning, roll);
}

void Listmodell::sätt_rubriker(const QStringList& rubriker)
{
    beginResetModel();
    m_rubriker = rubriker;
    endResetModel();
}

void Listmodell::sätt_rubrik(int kolumn, const QString& text)
{
    if (kolumn < 0 || kolumn >= m_rubriker.size() || m_rubriker[kolumn] == text)
        return;
    m_rubriker[kolumn] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, kolumn, kolumn);
}

void Listmodell::töm()
{
    if (m_rader.empty())
        return;
    beginResetModel();
    m_rader.clear();
    m_rader.shrink_to_fit();
    endResetModel();
}

void Listmodell::lägg_till(std::vector<Listrad>&& rader)
{
    if (rader.empty())
        return;
    const int första = int(m_rader.size());
    beginInsertRows(QModelIndex(), första, första + int(rader.size()) - 1);
    if (m_rader.empty())
        m_rader = std::move(rader);
    else
        std::move(rader.begin(), rader.end(), std::back_inserter(m_rader));
    endInsertRows();
    if (m_sorterad && !m_fyller)
        sortera();
}

void Listmodell::börja_fyllning() { m_fyller = true; }

void Listmodell::avsluta_fyllning()
{
    m_fyller = false;
    if (m_sorterad)
        sortera();
}

void Listmodell::ta_bort_rader(int första, int antal)
{
    if (första < 0 || antal <= 0 || första + antal > int(m_rader.size()))
        return;
    beginRemoveRows(QModelIndex(), första, första + antal - 1);
    m_rader.erase(m_rader.begin() + första, m_rader.begin() + första + antal);
    endRemoveRows();
}

void Listmodell::infoga(int plats, std::vector<Listrad>&& rader)
{
    if (rader.empty())
        return;
    plats = qBound(0, plats, int(m_rader.size()));
    beginInsertRows(QModelIndex(), plats, plats + int(rader.size()) - 1);
    m_rader.insert(m_rader.begin() + plats, std::make_move_iterator(rader.begin()), std::make_move_iterator(rader.end()));
    endInsertRows();
    if (m_sorterad && !m_fyller)
        sortera();
}

void Listmodell::ersätt_rad(int rad, Listrad ny)
{
    if (rad < 0 || rad >= int(m_rader.size()))
        return;
    m_rader[size_t(rad)] = std::move(ny);
    if (columnCount() > 0)
        Q_EMIT dataChanged(index(rad, 0), index(rad, columnCount() - 1));
}

bool Listmodell::matchar(int rad, QStringView text) const
{
    if (rad < 0 || rad >= int(m_rader.size()))
        return false;
    return m_rader[size_t(rad)].söktext().contains(text, Qt::CaseInsensitive);
}

bool Listmodell::matchar(int rad, const QStringMatcher& text) const
{
    if (rad < 0 || rad >= int(m_rader.size()))
        return false;
    return text.indexIn(m_rader[size_t(rad)].söktext()) >= 0;
}

void Listmodell::sätt_sortering(int nyckel, Qt::SortOrder ordning, bool sorterad)
{
    m_nyckel = nyckel;
    m_ordning = ordning;
    m_sorterad = sorterad;
    if (m_sorterad && !m_fyller)
        sortera();
}

void Listmodell::sortera()
{
    const size_t n = m_rader.size();
    if (n < 2)
        return;
    const int k = m_nyckel;
    // Rows already in order (a list loaded in the order it is sorted by, as
    // volume order mostly is) are found in one pass and left as they are.
    {
        const int fel_håll = m_ordning == Qt::AscendingOrder ? 1 : -1;
        size_t i = 1;
        while (i < n && jämför_text(m_rader[i - 1].kolumn(k), m_rader[i].kolumn(k)) != fel_håll)
            ++i;
        if (i == n)
            return;
    }
    // Weights once per row, then plain comparisons.
    Viktnycklar nycklar;
    nycklar.start.resize(n + 1);
    qsizetype längd = 0;
    for (size_t i = 0; i < n; ++i) {
        nycklar.start[i] = längd;
        längd += m_rader[i].kolumn(k).size();
    }
    nycklar.start[n] = längd;
    nycklar.vikter.resize(size_t(längd));
    for (size_t i = 0; i < n; ++i) {
        const QStringView text = m_rader[i].kolumn(k);
        char16_t* ut = nycklar.vikter.data() + nycklar.start[i];
        for (qsizetype c = 0; c < text.size(); ++c)
            ut[c] = vikt(text[c].unicode());
    }
    // Sorted as (first weights, row) pairs: most comparisons end at the first
    // weights without a look at the whole keys.
    struct Post {
        Förled förled;
        int rad;
    };
    std::vector<Post> poster(n);
    for (size_t i = 0; i < n; ++i)
        poster[i] = {Förled(nycklar.nyckel(i)), int(i)};
    // Stable: rows with the same key keep the order they were added in.
    auto före = [&](const Post& a, const Post& b) {
        if (a.förled.del != b.förled.del)
            return a.förled.del < b.förled.del;
        return nycklar.nyckel(size_t(a.rad)).compare(nycklar.nyckel(size_t(b.rad))) < 0;
    };
    auto efter = [&](const Post& a, const Post& b) { return före(b, a); };
    if (m_ordning == Qt::AscendingOrder)
        std::stable_sort(poster.begin(), poster.end(), före);
    else
        std::stable_sort(poster.begin(), poster.end(), efter);
    std::vector<int> ordning(n);
    for (size_t i = 0; i < n; ++i)
        ordning[i] = poster[i].rad;
    bool oförändrad = true;
    for (size_t i = 0; i < n && oförändrad; ++i)
        oförändrad = ordning[i] == int(i);
    if (oförändrad)
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> ny_plats(n);
    for (size_t i = 0; i < n; ++i)
        ny_plats[size_t(ordning[i])] = int(i);
    const QModelIndexList gamla = persistentIndexList();
    QModelIndexList nya;
    nya.reserve(gamla.size());
    for (const QModelIndex& g : gamla)
        nya << index(ny_plats[size_t(g.row())], g.column());
    changePersistentIndexList(gamla, nya);

    // The rows are put in place where they lie, a cycle of the order at a
    // time: each row moves once, and no second list of rows is made (for a
    // large list, the fresh memory of a second list costs more than the moves).
    for (size_t i = 0; i < n; ++i) {
        if (ordning[i] == int(i))
            continue;
        Listrad flyttad = std::move(m_rader[i]);
        size_t j = i;
        for (;;) {
            const size_t från = size_t(ordning[j]);
            ordning[j] = int(j);
            if (från == i) {
                m_rader[j] = std::move(flyttad);
                break;
            }
            m_rader[j] = std::move(m_rader[från]);
            j = från;
        }
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace listview
