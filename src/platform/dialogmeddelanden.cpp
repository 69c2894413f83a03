#include "dialogmeddelanden.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

Svar Dialogmeddelanden::visa(const Meddelande& m) { return visa_för_resten(m).svar; }

Svar_för_resten Dialogmeddelanden::visa_för_resten(const Meddelande& m)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.titel);
    box.setText(m.text);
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
    auto* kryssruta = m.för_resten.isEmpty() ? nullptr : new QCheckBox(m.för_resten);
    if (kryssruta)
        box.setCheckBox(kryssruta);
    const int standard = qBound(1, m.standardknapp, int(skapade.size())) - 1;
    box.setDefaultButton(qobject_cast<QPushButton*>(skapade[standard]));
    box.setEscapeButton(skapade.size() == 1 ? skapade[0] : box.button(QMessageBox::Cancel) ? box.button(QMessageBox::Cancel) : box.button(QMessageBox::No));
    box.exec();
    const bool för_resten = kryssruta && kryssruta->isChecked();
    const int i = skapade.indexOf(box.clickedButton());
    if (i < 0) return {knappar.back().svar, för_resten};
    return {knappar[i].svar, för_resten};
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
