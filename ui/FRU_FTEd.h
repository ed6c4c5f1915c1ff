// FRU_FTEd: the dialog that asks for the name and the day of one new holiday.
#pragma once

#include "FRU_Decl.h"

#include <QDialog>

class DatePicker;
class QLineEdit;
class QPushButton;

class TNeuerFeiertagForm : public QDialog {
    Q_OBJECT

public:
    explicit TNeuerFeiertagForm(QWidget* owner);

    QString name() const;
    DateValue day() const;

protected:
    void reject() override;                       // Escape closes nothing
    void closeEvent(QCloseEvent* event) override; // the window manager's close acts as "&Abbrechen"

private:
    QLineEdit* FeiertagsNameEdit;
    DatePicker* Feiertags_DateTimePicker;
    QPushButton* OkBitBtn;
    QPushButton* abbruchBitBtn;
};
