#pragma once
// The hit list's model: the search engine's rows as five columns ("Nr", the
// title, the searched field's value, "Filmlista", "Filmnr") with the row's small
// icon in the first. Sorting by a column is always ascending by the column's
// text and keeps the rows themselves where they are (an order of indexes), so a
// list of 50,000 hits sorts and scrolls without copying rows.
// moc reads no further than this class: the included names are not its own.
#ifndef Q_MOC_RUN
#include "search_engine/sokmotor.h"
#endif

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

class Traffmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int k_kolumner = 5;
    explicit Traffmodell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Replaces the rows with a search result's (in the engine's order).
    void sätt(std::vector<Träffrad> rader, QStringList filmlistor);
    void töm();
    // Removes every row of these volume numbers ("0012"); the rest keep their
    // order. For a result of one film list.
    void ta_bort_volymer(const QStringList& nummer);
    bool tom() const { return m_rader.empty(); }
    int antal() const { return int(m_ordning.size()); }

    // A row in the list's present order.
    const Träffrad& rad(int r) const { return m_rader[size_t(m_ordning[size_t(r)])]; }
    QString filmlista(int r) const;
    // The text of a row's column as the list shows it.
    QString text(int r, int kolumn) const;

    void sätt_rubrik(int kolumn, const QString& text);
    QString rubrik(int kolumn) const { return m_rubriker[size_t(kolumn)]; }

    // The three small icons: 1 a film with a picture, 2 plain, 3 a lent volume.
    void sätt_ikoner(const std::array<QIcon, 3>& ikoner) { m_ikoner = ikoner; }
    bool har_ikoner() const { return !m_ikoner[1].isNull() || !m_ikoner[0].isNull(); }

    // Orders the rows by a column's text, ascending (a second sort by the same
    // column gives the same order); rows of equal text keep their order.
    void sortera(int kolumn);
    int sorteringskolumn() const { return m_sortering; }

private:
    std::vector<Träffrad> m_rader;
    std::vector<qint32> m_ordning;
    QStringList m_filmlistor;
    std::array<QString, k_kolumner> m_rubriker;
    std::array<QIcon, 3> m_ikoner;
    int m_sortering = -1;
};
