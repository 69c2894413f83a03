#include "dialogmeddelanden.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace ui {

namespace {

// Room the box needs beside its text: the title bar, the margins, the buttons,
// and the details part when it is opened.
constexpr int k_utrymme_utom_texten = 240;
// The lines kept at the end of a text cut to fit: the count of a list and
// what the message says after it.
constexpr int k_rader_i_slutet = 2;

// A message box that keeps its frame on the free area of its screen: when it
// is shown, and whenever it grows (its details opened).
class Meddelanderuta : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        håll_på_skärmen();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QMessageBox::resizeEvent(e);
        if (isVisible())
            håll_på_skärmen();
    }

private:
    void håll_på_skärmen()
    {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!s)
            return;
        const QRect yta = s->availableGeometry();
        const QRect ram = frameGeometry();
        QPoint hörn = ram.topLeft();
        hörn.setX(qMax(yta.left(), qMin(hörn.x(), yta.right() + 1 - ram.width())));
        hörn.setY(qMax(yta.top(), qMin(hörn.y(), yta.bottom() + 1 - ram.height())));
        if (hörn != ram.topLeft())
            move(hörn);
    }
};

// The text as the box can show it on a screen of this free area. A word wider
// than the box's text column (a long path) would widen the box beyond the
// screen: it is shortened in the middle. A text taller than the screen leaves
// room for the buttons: its first lines that fit are kept with its last lines
// (a list's count and what follows it), a line "…" between them, and the whole
// text goes into the details with the lists that were there.
void anpassa_till_skärmen(QString& text, QString& detaljer, const QFont& typsnitt, const QRect& yta)
{
    const QFontMetrics fm(typsnitt);
    // The text column of a box as wide as the box lets itself grow before it
    // wraps its text, less the icon and the margins.
    const int bredd = qMax(150, qMin(yta.width() / 2, 500) - 80);
    QStringList rader = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (QString& rad : rader) {
        if (fm.horizontalAdvance(rad) <= bredd)
            continue;
        QStringList ord = rad.split(u' ');
        for (QString& o : ord)
            if (fm.horizontalAdvance(o) > bredd)
                o = fm.elidedText(o, Qt::ElideMiddle, bredd);
        rad = ord.join(u' ');
    }
    auto höjd = [&](const QStringList& r) {
        return fm.boundingRect(QRect(0, 0, bredd, 1 << 24), Qt::TextWordWrap, r.join(u'\n')).height();
    };
    const int högst = qMax(3 * fm.lineSpacing(), yta.height() - k_utrymme_utom_texten);
    if (höjd(rader) > högst) {
        const QStringList slut = rader.size() > 2 * k_rader_i_slutet ? rader.mid(rader.size() - k_rader_i_slutet)
                                                                       : QStringList();
        const QStringList början = rader.mid(0, rader.size() - slut.size());
        QStringList ryms;
        for (const QString& rad : början) {
            if (höjd(ryms + QStringList{rad, QStringLiteral("…")} + slut) > högst)
                break;
            ryms << rad;
        }
        detaljer = text + (detaljer.isEmpty() ? QString() : QStringLiteral("\n\n") + detaljer);
        rader = ryms + QStringList{QStringLiteral("…")} + slut;
    }
    text = rader.join(u'\n');
}

} // namespace

Svar Dialogmeddelanden::visa(const Meddelande& m)
{
    Meddelanderuta box(QApplication::activeWindow());
    box.setWindowTitle(m.titel);
    QString text = m.text;
    QString detaljer = m.detaljer;
    if (const QScreen* s = box.screen() ? box.screen() : QGuiApplication::primaryScreen())
        anpassa_till_skärmen(text, detaljer, box.font(), s->availableGeometry());
    box.setText(text);
    if (!detaljer.isEmpty())
        box.setDetailedText(detaljer);
    switch (m.ikon) {
    case Ikon::Ingen: box.setIcon(QMessageBox::NoIcon); break;
    case Ikon::Kritisk: box.setIcon(QMessageBox::Critical); break;
    case Ikon::Fråga: box.setIcon(QMessageBox::Question); break;
    case Ikon::Utrop: box.setIcon(QMessageBox::Warning); break;
    case Ikon::Information: box.setIcon(QMessageBox::Information); break;
    }
    struct Knapp { QMessageBox::StandardButton knapp; QString text; Svar svar; };
    QList<Knapp> knappar;
    switch (m.knappar) {
    case Knappar::OK: knappar = {{QMessageBox::Ok, QStringLiteral("OK"), Svar::OK}}; break;
    case Knappar::OKAvbryt:
        knappar = {{QMessageBox::Ok, QStringLiteral("OK"), Svar::OK}, {QMessageBox::Cancel, QStringLiteral("Avbryt"), Svar::Avbryt}};
        break;
    case Knappar::JaNej:
        knappar = {{QMessageBox::Yes, QStringLiteral("&Ja"), Svar::Ja}, {QMessageBox::No, QStringLiteral("&Nej"), Svar::Nej}};
        break;
    case Knappar::JaNejAvbryt:
        knappar = {{QMessageBox::Yes, QStringLiteral("&Ja"), Svar::Ja}, {QMessageBox::No, QStringLiteral("&Nej"), Svar::Nej},
                   {QMessageBox::Cancel, QStringLiteral("Avbryt"), Svar::Avbryt}};
        break;
    case Knappar::FörsökIgenAvbryt:
        knappar = {{QMessageBox::Retry, QStringLiteral("&Försök igen"), Svar::FörsökIgen}, {QMessageBox::Cancel, QStringLiteral("Avbryt"), Svar::Avbryt}};
        break;
    case Knappar::JaNejFörAllaAvbryt:
        knappar = {{QMessageBox::Yes, QStringLiteral("&Ja"), Svar::Ja}, {QMessageBox::YesToAll, QStringLiteral("Ja till &alla"), Svar::JaTillAlla},
                   {QMessageBox::No, QStringLiteral("&Nej"), Svar::Nej}, {QMessageBox::NoToAll, QStringLiteral("Nej till a&lla"), Svar::NejTillAlla},
                   {QMessageBox::Cancel, QStringLiteral("Avbryt"), Svar::Avbryt}};
        break;
    }
    QList<QAbstractButton*> skapade;
    for (const auto& k : knappar) {
        auto* b = box.addButton(k.knapp);
        b->setText(k.text);
        skapade.append(b);
    }
    if (!m.hjälpämne.isEmpty() && m_visa_hjälp) {
        // The Help button opens the topic and leaves the box open.
        auto* hjälp = box.addButton(QStringLiteral("&Hjälp"), QMessageBox::HelpRole);
        hjälp->disconnect();
        QObject::connect(hjälp, &QAbstractButton::clicked, &box, [this, ämne = m.hjälpämne] { m_visa_hjälp(ämne); });
    }
    const int standard = qBound(1, m.standardknapp, int(skapade.size())) - 1;
    box.setDefaultButton(qobject_cast<QPushButton*>(skapade[standard]));
    box.setEscapeButton(skapade.size() == 1 ? skapade[0] : box.button(QMessageBox::Cancel) ? box.button(QMessageBox::Cancel) : box.button(QMessageBox::No));
    box.exec();
    const int i = skapade.indexOf(box.clickedButton());
    if (i < 0) return knappar.back().svar;
    return knappar[i].svar;
}

std::optional<QString> Dialogmeddelanden::fråga_text(const Inmatning& in)
{
    QInputDialog d(QApplication::activeWindow());
    d.setWindowTitle(in.titel);
    d.setLabelText(in.fråga);
    d.setTextValue(in.standard);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Avbryt"));
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

int Dialogmeddelanden::kör_modalt(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace ui
