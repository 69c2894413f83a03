#pragma once
// The print dialog answered as a user who prints to a PDF file. Accepting
// copies the dialog's own choices into the printer, so the file is set after.
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <functional>

inline std::function<void(QDialog&)> pdf_svar(const QString& pdf)
{
    return [pdf](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        if (!dialog) {
            d.reject();
            return;
        }
        d.accept();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
    };
}
