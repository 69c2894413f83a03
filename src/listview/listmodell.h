#pragma once
// The rows of the main list behind its view: row texts built by bygg_listrader,
// the header texts, and the list's sort state (key column, order, sorted flag).
// Rows are kept in the order the list shows them, so a row number of the model
// is a row number of the view.
#include "listrader.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStringMatcher>
#include <vector>

namespace listview {

// Compares two column texts as the list sorts them: as text, not as numbers,
// ignoring letter case, with å, ä and ö after z.
int jämför_text(QStringView a, QStringView b);

class Listmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The row's icon number (1 pictures, 2 none, 3 lent) under this role.
    static constexpr int IkonRoll = Qt::UserRole + 1;

    explicit Listmodell(QObject* förälder = nullptr);

    int rowCount(const QModelIndex& förälder = QModelIndex()) const override;
    int columnCount(const QModelIndex& förälder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int roll = Qt::DisplayRole) const override;
    QVariant headerData(int sektion, Qt::Orientation riktning, int roll = Qt::DisplayRole) const override;

    // The header texts; their number is the number of columns.
    void sätt_rubriker(const QStringList& rubriker);
    const QStringList& rubriker() const { return m_rubriker; }
    // One header's text, in place (rows and selection stay).
    void sätt_rubrik(int kolumn, const QString& text);

    // Removes every row.
    void töm();
    // Adds rows at the end, or, when the list is sorted, in their sorted places.
    void lägg_till(std::vector<Listrad>&& rader);
    // During a fill rows are only appended; the end of the fill sorts once.
    void börja_fyllning();
    void avsluta_fyllning();
    void ta_bort_rader(int första, int antal);
    // Inserts rows before row `plats` (at the end for a place past it), or, when
    // the list is sorted, in their sorted places.
    void infoga(int plats, std::vector<Listrad>&& rader);
    // Replaces the texts and icon of one row in place (no sort).
    void ersätt_rad(int rad, Listrad ny);

    int radantal() const { return int(m_rader.size()); }
    const Listrad& rad(int i) const { return m_rader[size_t(i)]; }
    // Whether the row's search text holds `text`, letter case ignored.
    bool matchar(int rad, QStringView text) const;
    // The same with a matcher built once for many rows (case-insensitive).
    bool matchar(int rad, const QStringMatcher& text) const;

    // Sort state: key column, order and the sorted flag; turning it on sorts.
    int sorteringsnyckel() const { return m_nyckel; }
    Qt::SortOrder sorteringsordning() const { return m_ordning; }
    bool sorterad() const { return m_sorterad; }
    void sätt_sortering(int nyckel, Qt::SortOrder ordning, bool sorterad);
    void sortera();

private:
    QStringList m_rubriker;
    std::vector<Listrad> m_rader;
    int m_nyckel = 0;
    Qt::SortOrder m_ordning = Qt::AscendingOrder;
    bool m_sorterad = false;
    bool m_fyller = false;
};

} // namespace listview
