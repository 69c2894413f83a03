#pragma once
// Texts the volume editor shows about the volume it holds: the window caption, the
// entries of the page list, the film's overview line, the volume summary, the
// average rating and the film-count messages.
#include "core/volympost.h"

#include <QLocale>
#include <QString>

namespace editor {

// The caption of an opened volume: the number text, " - ", and for each film 1 to
// filmantal with a title " [1] " (film 1) or "... [k] " (film k) and the title;
// films without a title are passed over: "0012 -  [1] A... [3] B". A title
// longer than `k_rubriktitel` characters is cut to that length, its last
// character "…".
inline constexpr qsizetype k_rubriktitel = 80;
QString redigerarrubrik(const QString& nummertext, const volympost& v);

// The page list's entry of film k (1..20) as the opening writes it: k, " - ",
// the title and, when the film has a title or an original title,
// " - (" + playing time + " min.)".
QString sidtext_vid_öppning(int k, const filmpost& f);
// The entry as typing in the title or playing-time box rewrites it: the time part
// only when the time box is not empty.
QString sidtext(int k, const QString& titel, const QString& filmtid);
inline const QString k_generell_info = QStringLiteral("Generell info");

// The film's one-line overview: " /" and each non-empty value of category,
// sub-category, rating (the shown text), sound and picture format, then
// " /(bilder finns)" when the film has a picture. "[ingen summering tillgänglig]"
// for a new volume or a film without a title.
struct Summeringsfält {
    QString titel, kategori, kategori2, betyg, ljud, bildformat;
    bool har_bilder = false;
};
QString summering(const Summeringsfält& f, bool ny_volym);

// The overview of the volume on its first tab, one block per film 1..filmantal.
QString generell_sammanfattning(const volympost& v);

// The average rating of films 1..filmantal (a film without a rating counts as 0),
// with two decimals and at least one digit before the separator ("0,80").
QString medelbetyg_text(const volympost& v, const QLocale& locale = QLocale());
inline const QString k_medelbetyg_rubrik = QStringLiteral("Medelbetyg för denna volym: ");

// The position (1..20) of the last film slot, among the first `antal`, with a
// title or an original title; 0 when none.
int sista_ifyllda_film(const volympost& v, int antal = k_max_filmer);

// The opening's note on a film count that does not match the filled titles.
QString filmantal_meddelande_vid_öppning(int ifyllda, int antal);
// The save's question on a film count larger than the filled titles.
QString filmantal_fråga_vid_sparande(int ifyllda, int antal);

} // namespace editor
